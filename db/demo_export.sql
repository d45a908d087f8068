-- Dictionary rows of the shop product file (laptop_adatbazis_forditasok): the meta description
-- and the custom title texts, in HU, SK and CZ. The meta description names the Hungarian shop's
-- domain as the texts write it.

SET NAMES utf8mb4;
SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION';

INSERT INTO laptop_adatbazis_forditasok VALUES
  ('', 'Laptop üzletünkben megvásárolható. Ingyenes kiszállítás az ország egész területén. További kedvezmények a solventra.hu oldalon.', 'HU',
       'Laptop üzletünkben megvásárolható. Ingyenes kiszállítás az ország egész területén. További kedvezmények a solventra.hu oldalon.'),
  ('', 'Laptop üzletünkben megvásárolható. Ingyenes kiszállítás az ország egész területén. További kedvezmények a solventra.hu oldalon.', 'SK',
       'Kúpite v našom obchode s notebookmi. Doprava zadarmo po celom Slovensku. Ďalšie zľavy na stránke brenovia.sk.'),
  ('', 'Laptop üzletünkben megvásárolható. Ingyenes kiszállítás az ország egész területén. További kedvezmények a solventra.hu oldalon.', 'CZ',
       'Koupíte v našem obchodě s notebooky. Doprava zdarma po celé České republice. Další slevy na stránce calvetka.cz.'),
  ('', 'SOLVENTRA laptop bolt és webáruház', 'HU', 'SOLVENTRA laptop bolt és webáruház'),
  ('', 'SOLVENTRA laptop bolt és webáruház', 'SK', 'BRENOVIA obchod a e-shop s notebookmi'),
  ('', 'SOLVENTRA laptop bolt és webáruház', 'CZ', 'CALVETKA obchod a e-shop s notebooky');
