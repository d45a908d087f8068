-- Dictionary rows of the shop filter and picture files for the demo catalogue.
-- Loaded after demo.sql. The Slovak and Czech filter files translate the words of their
-- values (product type, display finish, yes/no, disk type, optical drive, operating
-- system, colour); the picture descriptions of every shop translate the URL segments of
-- the main category and of manufacturer + category. The dictionary matches texts ignoring
-- letter case, so "laptop", "tablet" and the product types already present in demo.sql
-- answer themselves.

SET NAMES utf8mb4;
SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION';


-- Display finish, yes/no, disk types and optical drives.
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Igen', 'SK', 'Áno');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Igen', 'CZ', 'Ano');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Nem', 'SK', 'Nie');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Nem', 'CZ', 'Ne');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Matt', 'SK', 'Matný');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Matt', 'CZ', 'Matný');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Fényes', 'SK', 'Lesklý');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Fényes', 'CZ', 'Lesklý');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'HDD', 'SK', 'HDD');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'HDD', 'CZ', 'HDD');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'SSD', 'SK', 'SSD');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'SSD', 'CZ', 'SSD');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Flash', 'SK', 'Flash');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Flash', 'CZ', 'Flash');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'DVD', 'SK', 'DVD');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'DVD', 'CZ', 'DVD');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Blu-Ray', 'SK', 'Blu-Ray');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Blu-Ray', 'CZ', 'Blu-Ray');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Mac', 'SK', 'Mac');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Mac', 'CZ', 'Mac');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Optikai meghajtó nélkül', 'SK', 'Bez optickej mechaniky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Optikai meghajtó nélkül', 'CZ', 'Bez optické mechaniky');

-- Operating systems of the demo products.
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Operációs rendszer nélkül', 'SK', 'Bez operačného systému');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Operációs rendszer nélkül', 'CZ', 'Bez operačního systému');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Microsoft Windows 8', 'SK', 'Microsoft Windows 8');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Microsoft Windows 8', 'CZ', 'Microsoft Windows 8');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Microsoft Windows 8 Professional', 'SK', 'Microsoft Windows 8 Professional');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Microsoft Windows 8 Professional', 'CZ', 'Microsoft Windows 8 Professional');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Microsoft Windows 8 RT', 'SK', 'Microsoft Windows 8 RT');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Microsoft Windows 8 RT', 'CZ', 'Microsoft Windows 8 RT');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Microsoft Windows 7 Home Premium', 'SK', 'Microsoft Windows 7 Home Premium');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Microsoft Windows 7 Home Premium', 'CZ', 'Microsoft Windows 7 Home Premium');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Microsoft Windows 7 Professional', 'SK', 'Microsoft Windows 7 Professional');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Microsoft Windows 7 Professional', 'CZ', 'Microsoft Windows 7 Professional');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ubuntu Linux', 'SK', 'Ubuntu Linux');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ubuntu Linux', 'CZ', 'Ubuntu Linux');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Android', 'SK', 'Android');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Android', 'CZ', 'Android');

-- Colours of the colour codes in the type names.
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Fehér', 'SK', 'Biela');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Fehér', 'CZ', 'Bílá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Fekete', 'SK', 'Čierna');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Fekete', 'CZ', 'Černá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Szürke', 'SK', 'Sivá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Szürke', 'CZ', 'Šedá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ezüst', 'SK', 'Strieborná');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ezüst', 'CZ', 'Stříbrná');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Kék', 'SK', 'Modrá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Kék', 'CZ', 'Modrá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Barna', 'SK', 'Hnedá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Barna', 'CZ', 'Hnědá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Piros', 'SK', 'Červená');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Piros', 'CZ', 'Červená');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Narancs', 'SK', 'Oranžová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Narancs', 'CZ', 'Oranžová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Zöld', 'SK', 'Zelená');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Zöld', 'CZ', 'Zelená');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Rózsaszín', 'SK', 'Ružová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Rózsaszín', 'CZ', 'Růžová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Clementine barna', 'SK', 'Clementine hnedá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Clementine barna', 'CZ', 'Clementine hnědá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Pink', 'SK', 'Sýtoružová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Pink', 'CZ', 'Sytě růžová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Bíbor', 'SK', 'Purpurová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Bíbor', 'CZ', 'Purpurová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Bronz', 'SK', 'Bronzová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Bronz', 'CZ', 'Bronzová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Arany', 'SK', 'Zlatá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Arany', 'CZ', 'Zlatá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Umbra', 'SK', 'Umbra');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Umbra', 'CZ', 'Umbra');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Banán', 'SK', 'Banánová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Banán', 'CZ', 'Banánová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Papaya', 'SK', 'Papájová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Papaya', 'CZ', 'Papájová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Eper', 'SK', 'Jahodová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Eper', 'CZ', 'Jahodová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Aranyrózsa', 'SK', 'Ružové zlato');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Aranyrózsa', 'CZ', 'Růžové zlato');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Virág', 'SK', 'Kvetinová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Virág', 'CZ', 'Květinová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Leggömb', 'SK', 'Balónová');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Leggömb', 'CZ', 'Balónková');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Sárga', 'SK', 'Žltá');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Sárga', 'CZ', 'Žlutá');

-- URL segments of the picture descriptions (main category; manufacturer + category).
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'minden-egyben-pc-aio-pc', 'HU', 'minden-egyben-pc-aio-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'minden-egyben-pc-aio-pc', 'SK', 'all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'minden-egyben-pc-aio-pc', 'CZ', 'all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'norvik-laptop', 'HU', 'norvik-laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'norvik-laptop', 'SK', 'norvik-notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'norvik-laptop', 'CZ', 'norvik-notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'norvik-tablet', 'HU', 'norvik-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'norvik-tablet', 'SK', 'norvik-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'norvik-tablet', 'CZ', 'norvik-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'norvik-minden-egyben-pc', 'HU', 'norvik-minden-egyben-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'norvik-minden-egyben-pc', 'SK', 'norvik-all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'norvik-minden-egyben-pc', 'CZ', 'norvik-all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'talvia-laptop', 'HU', 'talvia-laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'talvia-laptop', 'SK', 'talvia-notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'talvia-laptop', 'CZ', 'talvia-notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'talvia-tablet', 'HU', 'talvia-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'talvia-tablet', 'SK', 'talvia-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'talvia-tablet', 'CZ', 'talvia-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'talvia-minden-egyben-pc', 'HU', 'talvia-minden-egyben-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'talvia-minden-egyben-pc', 'SK', 'talvia-all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'talvia-minden-egyben-pc', 'CZ', 'talvia-all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'quenar-laptop', 'HU', 'quenar-laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'quenar-laptop', 'SK', 'quenar-notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'quenar-laptop', 'CZ', 'quenar-notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'quenar-tablet', 'HU', 'quenar-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'quenar-tablet', 'SK', 'quenar-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'quenar-tablet', 'CZ', 'quenar-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'quenar-minden-egyben-pc', 'HU', 'quenar-minden-egyben-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'quenar-minden-egyben-pc', 'SK', 'quenar-all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'quenar-minden-egyben-pc', 'CZ', 'quenar-all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'ostrel-laptop', 'HU', 'ostrel-laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'ostrel-laptop', 'SK', 'ostrel-notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'ostrel-laptop', 'CZ', 'ostrel-notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'ostrel-tablet', 'HU', 'ostrel-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'ostrel-tablet', 'SK', 'ostrel-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'ostrel-tablet', 'CZ', 'ostrel-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'ostrel-minden-egyben-pc', 'HU', 'ostrel-minden-egyben-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'ostrel-minden-egyben-pc', 'SK', 'ostrel-all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'ostrel-minden-egyben-pc', 'CZ', 'ostrel-all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'vireska-laptop', 'HU', 'vireska-laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'vireska-laptop', 'SK', 'vireska-notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'vireska-laptop', 'CZ', 'vireska-notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'vireska-tablet', 'HU', 'vireska-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'vireska-tablet', 'SK', 'vireska-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'vireska-tablet', 'CZ', 'vireska-tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'vireska-minden-egyben-pc', 'HU', 'vireska-minden-egyben-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'vireska-minden-egyben-pc', 'SK', 'vireska-all-in-one-pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'vireska-minden-egyben-pc', 'CZ', 'vireska-all-in-one-pc');
