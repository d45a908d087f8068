-- Dictionary rows of the product descriptions (laptop_adatbazis_forditasok): the section
-- titles, detail-table labels and feature labels the description generator translates, and
-- the feature, keyboard, stock and warranty values of the demo products, in HU, SK and CZ.
-- The generator's own texts keep their old spellings ("Kijelzõ", "Billentyûzet"); the HU rows
-- give the shop's Hungarian wording.

SET NAMES utf8mb4;
SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION';

-- Section titles and fall-back texts
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Processzor', 'HU', 'Processzor'), ('', 'Processzor', 'SK', 'Procesor'), ('', 'Processzor', 'CZ', 'Procesor');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Kijelzõ', 'HU', 'Kijelző'), ('', 'Kijelzõ', 'SK', 'Displej'), ('', 'Kijelzõ', 'CZ', 'Displej');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Memória', 'HU', 'Memória'), ('', 'Memória', 'SK', 'Pamäť'), ('', 'Memória', 'CZ', 'Paměť');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Merevlemez', 'HU', 'Merevlemez'), ('', 'Merevlemez', 'SK', 'Pevný disk'), ('', 'Merevlemez', 'CZ', 'Pevný disk');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Grafikus kártya', 'HU', 'Grafikus kártya'), ('', 'Grafikus kártya', 'SK', 'Grafická karta'), ('', 'Grafikus kártya', 'CZ', 'Grafická karta');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Optikai meghajtó', 'HU', 'Optikai meghajtó'), ('', 'Optikai meghajtó', 'SK', 'Optická mechanika'), ('', 'Optikai meghajtó', 'CZ', 'Optická mechanika');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Optikai meghajtó nélkül', 'HU', 'Optikai meghajtó nélkül'), ('', 'Optikai meghajtó nélkül', 'SK', 'Bez optickej mechaniky'), ('', 'Optikai meghajtó nélkül', 'CZ', 'Bez optické mechaniky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Egyéb jellemzõk', 'HU', 'Egyéb jellemzők'), ('', 'Egyéb jellemzõk', 'SK', 'Ďalšie vlastnosti'), ('', 'Egyéb jellemzõk', 'CZ', 'Další vlastnosti');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Operációs rendszer', 'HU', 'Operációs rendszer'), ('', 'Operációs rendszer', 'SK', 'Operačný systém'), ('', 'Operációs rendszer', 'CZ', 'Operační systém');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Operációs rendszer nélkül', 'HU', 'Operációs rendszer nélkül'), ('', 'Operációs rendszer nélkül', 'SK', 'Bez operačného systému'), ('', 'Operációs rendszer nélkül', 'CZ', 'Bez operačního systému');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Billentyûzet', 'HU', 'Billentyűzet'), ('', 'Billentyûzet', 'SK', 'Klávesnica'), ('', 'Billentyûzet', 'CZ', 'Klávesnice');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Billentyûzet nélkül', 'HU', 'Billentyűzet nélkül'), ('', 'Billentyûzet nélkül', 'SK', 'Bez klávesnice'), ('', 'Billentyûzet nélkül', 'CZ', 'Bez klávesnice');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Készlet', 'HU', 'Készlet'), ('', 'Készlet', 'SK', 'Dostupnosť'), ('', 'Készlet', 'CZ', 'Dostupnost');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Garancia', 'HU', 'Garancia'), ('', 'Garancia', 'SK', 'Záruka'), ('', 'Garancia', 'CZ', 'Záruka');

-- Detail tables: headings, show/hide link, headers and row labels
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'CPU részletei:', 'HU', 'CPU részletei:'), ('', 'CPU részletei:', 'SK', 'Podrobnosti o procesore:'), ('', 'CPU részletei:', 'CZ', 'Podrobnosti o procesoru:');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Kijelzõ részletei:', 'HU', 'Kijelző részletei:'), ('', 'Kijelzõ részletei:', 'SK', 'Podrobnosti o displeji:'), ('', 'Kijelzõ részletei:', 'CZ', 'Podrobnosti o displeji:');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Memória részletei:', 'HU', 'Memória részletei:'), ('', 'Memória részletei:', 'SK', 'Podrobnosti o pamäti:'), ('', 'Memória részletei:', 'CZ', 'Podrobnosti o paměti:');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Merevlemez részletei:', 'HU', 'Merevlemez részletei:'), ('', 'Merevlemez részletei:', 'SK', 'Podrobnosti o pevnom disku:'), ('', 'Merevlemez részletei:', 'CZ', 'Podrobnosti o pevném disku:');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Grafikus kártya részletei:', 'HU', 'Grafikus kártya részletei:'), ('', 'Grafikus kártya részletei:', 'SK', 'Podrobnosti o grafickej karte:'), ('', 'Grafikus kártya részletei:', 'CZ', 'Podrobnosti o grafické kartě:');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'mutat/elrejt', 'HU', 'mutat/elrejt'), ('', 'mutat/elrejt', 'SK', 'zobraziť/skryť'), ('', 'mutat/elrejt', 'CZ', 'zobrazit/skrýt');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'CPU', 'HU', 'CPU'), ('', 'CPU', 'SK', 'CPU'), ('', 'CPU', 'CZ', 'CPU');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érték', 'HU', 'Érték'), ('', 'Érték', 'SK', 'Hodnota'), ('', 'Érték', 'CZ', 'Hodnota');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Gyártó', 'HU', 'Gyártó'), ('', 'Gyártó', 'SK', 'Výrobca'), ('', 'Gyártó', 'CZ', 'Výrobce');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Típus', 'HU', 'Típus'), ('', 'Típus', 'SK', 'Typ'), ('', 'Típus', 'CZ', 'Typ');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Órajel', 'HU', 'Órajel'), ('', 'Órajel', 'SK', 'Frekvencia'), ('', 'Órajel', 'CZ', 'Frekvence');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Turbó órajel', 'HU', 'Turbó órajel'), ('', 'Turbó órajel', 'SK', 'Turbo frekvencia'), ('', 'Turbó órajel', 'CZ', 'Turbo frekvence');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Magok száma', 'HU', 'Magok száma'), ('', 'Magok száma', 'SK', 'Počet jadier'), ('', 'Magok száma', 'CZ', 'Počet jader');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Gyorsítótár', 'HU', 'Gyorsítótár'), ('', 'Gyorsítótár', 'SK', 'Vyrovnávacia pamäť'), ('', 'Gyorsítótár', 'CZ', 'Mezipaměť');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Méret', 'HU', 'Méret'), ('', 'Méret', 'SK', 'Veľkosť'), ('', 'Méret', 'CZ', 'Velikost');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'HD', 'HU', 'HD'), ('', 'HD', 'SK', 'HD'), ('', 'HD', 'CZ', 'HD');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Felbontás', 'HU', 'Felbontás'), ('', 'Felbontás', 'SK', 'Rozlíšenie'), ('', 'Felbontás', 'CZ', 'Rozlišení');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'LED megvilágítás', 'HU', 'LED megvilágítás'), ('', 'LED megvilágítás', 'SK', 'LED podsvietenie'), ('', 'LED megvilágítás', 'CZ', 'LED podsvícení');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Matt', 'HU', 'Matt'), ('', 'Matt', 'SK', 'Matný'), ('', 'Matt', 'CZ', 'Matný');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'TochScreen', 'HU', 'Érintőképernyő'), ('', 'TochScreen', 'SK', 'Dotyková obrazovka'), ('', 'TochScreen', 'CZ', 'Dotyková obrazovka');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '3D', 'HU', '3D'), ('', '3D', 'SK', '3D'), ('', '3D', 'CZ', '3D');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'IPS', 'HU', 'IPS'), ('', 'IPS', 'SK', 'IPS'), ('', 'IPS', 'CZ', 'IPS');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Sebesség', 'HU', 'Sebesség'), ('', 'Sebesség', 'SK', 'Rýchlosť'), ('', 'Sebesség', 'CZ', 'Rychlost');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Darabszám', 'HU', 'Darabszám'), ('', 'Darabszám', 'SK', 'Počet kusov'), ('', 'Darabszám', 'CZ', 'Počet kusů');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Memóriaméret', 'HU', 'Memóriaméret'), ('', 'Memóriaméret', 'SK', 'Veľkosť pamäte'), ('', 'Memóriaméret', 'CZ', 'Velikost paměti');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Memóriatípus', 'HU', 'Memóriatípus'), ('', 'Memóriatípus', 'SK', 'Typ pamäte'), ('', 'Memóriatípus', 'CZ', 'Typ paměti');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Memóriasebesség', 'HU', 'Memóriasebesség'), ('', 'Memóriasebesség', 'SK', 'Rýchlosť pamäte'), ('', 'Memóriasebesség', 'CZ', 'Rychlost paměti');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'A készülék rendelkezik ezzel az elemmel', 'HU', 'A készülék rendelkezik ezzel az elemmel'), ('', 'A készülék rendelkezik ezzel az elemmel', 'SK', 'Zariadenie má túto výbavu'), ('', 'A készülék rendelkezik ezzel az elemmel', 'CZ', 'Zařízení má tuto výbavu');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'A készülék nem rendelkezik ezzel az elemmel', 'HU', 'A készülék nem rendelkezik ezzel az elemmel'), ('', 'A készülék nem rendelkezik ezzel az elemmel', 'SK', 'Zariadenie nemá túto výbavu'), ('', 'A készülék nem rendelkezik ezzel az elemmel', 'CZ', 'Zařízení nemá tuto výbavu');

-- Labels of the other features
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'WiFi', 'HU', 'WiFi'), ('', 'WiFi', 'SK', 'WiFi'), ('', 'WiFi', 'CZ', 'WiFi');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'USB csatlakozók', 'HU', 'USB csatlakozók'), ('', 'USB csatlakozók', 'SK', 'USB porty'), ('', 'USB csatlakozók', 'CZ', 'USB porty');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Kártyaolvasó', 'HU', 'Kártyaolvasó'), ('', 'Kártyaolvasó', 'SK', 'Čítačka kariet'), ('', 'Kártyaolvasó', 'CZ', 'Čtečka karet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'HDMI', 'HU', 'HDMI'), ('', 'HDMI', 'SK', 'HDMI'), ('', 'HDMI', 'CZ', 'HDMI');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'VGA', 'HU', 'VGA'), ('', 'VGA', 'SK', 'VGA'), ('', 'VGA', 'CZ', 'VGA');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Webkamera', 'HU', 'Webkamera'), ('', 'Webkamera', 'SK', 'Webkamera'), ('', 'Webkamera', 'CZ', 'Webkamera');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'e-SATA', 'HU', 'e-SATA'), ('', 'e-SATA', 'SK', 'e-SATA'), ('', 'e-SATA', 'CZ', 'e-SATA');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'ExpressCard', 'HU', 'ExpressCard'), ('', 'ExpressCard', 'SK', 'ExpressCard'), ('', 'ExpressCard', 'CZ', 'ExpressCard');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'BlueTooth', 'HU', 'Bluetooth'), ('', 'BlueTooth', 'SK', 'Bluetooth'), ('', 'BlueTooth', 'CZ', 'Bluetooth');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'LAN', 'HU', 'LAN'), ('', 'LAN', 'SK', 'LAN'), ('', 'LAN', 'CZ', 'LAN');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'TV-Tuner', 'HU', 'TV-tuner'), ('', 'TV-Tuner', 'SK', 'TV tuner'), ('', 'TV-Tuner', 'CZ', 'TV tuner');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '3G', 'HU', '3G'), ('', '3G', 'SK', '3G'), ('', '3G', 'CZ', '3G');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ujjlenyomat olvasó', 'HU', 'Ujjlenyomat olvasó'), ('', 'Ujjlenyomat olvasó', 'SK', 'Čítačka odtlačkov prstov'), ('', 'Ujjlenyomat olvasó', 'CZ', 'Čtečka otisků prstů');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Egyebek', 'HU', 'Egyebek'), ('', 'Egyebek', 'SK', 'Ostatné'), ('', 'Egyebek', 'CZ', 'Ostatní');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Kiegészítõk', 'HU', 'Kiegészítők'), ('', 'Kiegészítõk', 'SK', 'Príslušenstvo'), ('', 'Kiegészítõk', 'CZ', 'Příslušenství');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Akkumulátor (cella)', 'HU', 'Akkumulátor (cella)'), ('', 'Akkumulátor (cella)', 'SK', 'Batéria (články)'), ('', 'Akkumulátor (cella)', 'CZ', 'Baterie (články)');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Üzemidõ', 'HU', 'Üzemidő'), ('', 'Üzemidõ', 'SK', 'Výdrž'), ('', 'Üzemidõ', 'CZ', 'Výdrž');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'További információk', 'HU', 'További információk'), ('', 'További információk', 'SK', 'Ďalšie informácie'), ('', 'További információk', 'CZ', 'Další informace');

-- Blog block
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Olvass tovább', 'HU', 'Olvass tovább'), ('', 'Olvass tovább', 'SK', 'Čítať ďalej'), ('', 'Olvass tovább', 'CZ', 'Číst dál');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Blogok', 'HU', 'Blogok'), ('', 'Blogok', 'SK', 'Blogy'), ('', 'Blogok', 'CZ', 'Blogy');

-- Values of the demo products: special features, keyboards, stock states, warranties
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Alumínium ház; Háttérvilágítású billentyűzet', 'HU', 'Alumínium ház; Háttérvilágítású billentyűzet'), ('', 'Alumínium ház; Háttérvilágítású billentyűzet', 'SK', 'Hliníkové telo; Podsvietená klávesnica'), ('', 'Alumínium ház; Háttérvilágítású billentyűzet', 'CZ', 'Hliníkové tělo; Podsvícená klávesnice');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Háttérvilágítású billentyűzet', 'HU', 'Háttérvilágítású billentyűzet'), ('', 'Háttérvilágítású billentyűzet', 'SK', 'Podsvietená klávesnica'), ('', 'Háttérvilágítású billentyűzet', 'CZ', 'Podsvícená klávesnice');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Háttérvilágítású billentyűzet; Dolby Home Theater hangrendszer', 'HU', 'Háttérvilágítású billentyűzet; Dolby Home Theater hangrendszer'), ('', 'Háttérvilágítású billentyűzet; Dolby Home Theater hangrendszer', 'SK', 'Podsvietená klávesnica; Zvukový systém Dolby Home Theater'), ('', 'Háttérvilágítású billentyűzet; Dolby Home Theater hangrendszer', 'CZ', 'Podsvícená klávesnice; Zvukový systém Dolby Home Theater');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'magyar', 'HU', 'magyar'), ('', 'magyar', 'SK', 'maďarská'), ('', 'magyar', 'CZ', 'maďarská');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'dokkolható magyar billentyűzet', 'HU', 'dokkolható magyar billentyűzet'), ('', 'dokkolható magyar billentyűzet', 'SK', 'dokovacia maďarská klávesnica'), ('', 'dokkolható magyar billentyűzet', 'CZ', 'dokovací maďarská klávesnice');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'borító billentyűzet', 'HU', 'borító billentyűzet'), ('', 'borító billentyűzet', 'SK', 'klávesnica v obale'), ('', 'borító billentyűzet', 'CZ', 'klávesnice v obalu');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'vezeték nélküli magyar', 'HU', 'vezeték nélküli magyar'), ('', 'vezeték nélküli magyar', 'SK', 'bezdrôtová maďarská'), ('', 'vezeték nélküli magyar', 'CZ', 'bezdrátová maďarská');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Rendelhető', 'HU', 'Rendelhető'), ('', 'Rendelhető', 'SK', 'Na objednávku'), ('', 'Rendelhető', 'CZ', 'Na objednávku');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Raktáron', 'HU', 'Raktáron'), ('', 'Raktáron', 'SK', 'Skladom'), ('', 'Raktáron', 'CZ', 'Skladem');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Felújított', 'HU', 'Felújított'), ('', 'Felújított', 'SK', 'Repasovaný'), ('', 'Felújított', 'CZ', 'Repasovaný');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '12 hónap', 'HU', '12 hónap'), ('', '12 hónap', 'SK', '12 mesiacov'), ('', '12 hónap', 'CZ', '12 měsíců');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '24 hónap', 'HU', '24 hónap'), ('', '24 hónap', 'SK', '24 mesiacov'), ('', '24 hónap', 'CZ', '24 měsíců');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '36 hónap', 'HU', '36 hónap'), ('', '36 hónap', 'SK', '36 mesiacov'), ('', '36 hónap', 'CZ', '36 měsíců');
