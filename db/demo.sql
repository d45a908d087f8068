-- Demo catalogue of Vornelda: loaded into a fresh database after schema.sql.
-- Every row is inserted the way the program writes rows: positional, '' for the key,
-- every value quoted. Keys therefore come out in insertion order (1, 2, 3 ...), and the
-- companion rows below refer to those keys.

SET NAMES utf8mb4;
SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION';

-- Supplier warehouses (nagyraktarak): id, name, user name, password.
-- The ids are the ones the import's warehouse recognition assigns; 10 is the neutral entry.
INSERT INTO nagyraktarak VALUES ('', 'agem.sk', 'demo_agem_sk', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'ED System', 'demo_edsystem', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'ATC', 'demo_atc', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'DataComp', 'demo_datacomp', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'Asbis', 'demo_asbis', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'HRP', 'demo_hrp', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'Ramiris', 'demo_ramiris', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'Expert', 'demo_expert', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'CHS', 'demo_chs', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'Semleges', 'demo_semleges', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'cyberport.de', 'demo_cyberport_de', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'notebooksbilliger.de', 'demo_notebooksbilliger_de', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'rechnerhaus.de', 'demo_rechnerhaus_de', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'mobilwerk.de', 'demo_mobilwerk_de', 'demo');
INSERT INTO nagyraktarak VALUES ('', 'Alza', 'demo_alza', 'demo');

-- Exchange rates, taxes and profit margins. For EUR->HUF and for the sk tax an older row comes
-- first; the newest row of a pair is the one in force.
INSERT INTO exchange_rates VALUES ('', 'EUR', 'HUF', '380');
INSERT INTO exchange_rates VALUES ('', 'EUR', 'HUF', '385.5');
INSERT INTO exchange_rates VALUES ('', 'HUF', 'EUR', '0.00259');
INSERT INTO exchange_rates VALUES ('', 'EUR', 'CZK', '25.7');
INSERT INTO exchange_rates VALUES ('', 'CZK', 'EUR', '0.0389');
INSERT INTO exchange_rates VALUES ('', 'HUF', 'CZK', '0.0667');
INSERT INTO exchange_rates VALUES ('', 'CZK', 'HUF', '15');
INSERT INTO taxes VALUES ('', 'sk', '19');
INSERT INTO taxes VALUES ('', 'hu', '27');
INSERT INTO taxes VALUES ('', 'sk', '20');
INSERT INTO taxes VALUES ('', 'cz', '21');
INSERT INTO profit_margins VALUES ('', 'SK', 'HU', '12');
INSERT INTO profit_margins VALUES ('', 'SK', 'SK', '10');
INSERT INTO profit_margins VALUES ('', 'SK', 'CZ', '11');
INSERT INTO profit_margins VALUES ('', 'HU', 'HU', '10');
INSERT INTO profit_margins VALUES ('', 'HU', 'SK', '13');
INSERT INTO profit_margins VALUES ('', 'HU', 'CZ', '14');
INSERT INTO profit_margins VALUES ('', 'DE', 'HU', '15');
INSERT INTO profit_margins VALUES ('', 'DE', 'SK', '12');
INSERT INTO profit_margins VALUES ('', 'DE', 'CZ', '13');

-- Column titles of the product list (fieldnames): column, title, width, visible.
INSERT INTO fieldnames VALUES ('', 'id', 'ID', '40', '1');
INSERT INTO fieldnames VALUES ('', 'sorszam', 'Sorszám', '60', '1');
INSERT INTO fieldnames VALUES ('', 'nagyraktar', 'Nagyraktár', '110', '1');
INSERT INTO fieldnames VALUES ('', 'beszerzesi_link', 'Beszerzési link', '150', '1');
INSERT INTO fieldnames VALUES ('', 'gyarto', 'Gyártó', '80', '1');
INSERT INTO fieldnames VALUES ('', 'product_number', 'Product Number', '130', '1');
INSERT INTO fieldnames VALUES ('', 'tipusmegnevezes', 'Típusmegnevezés', '200', '1');
INSERT INTO fieldnames VALUES ('', 'nev', 'Név', '120', '1');
INSERT INTO fieldnames VALUES ('', 'tipus', 'Típus', '130', '1');
INSERT INTO fieldnames VALUES ('', 'processzor', 'Processzor', '200', '1');
INSERT INTO fieldnames VALUES ('', 'kijelzo', 'Kijelző', '160', '1');
INSERT INTO fieldnames VALUES ('', 'memoria', 'Memória', '110', '1');
INSERT INTO fieldnames VALUES ('', 'merevlemez', 'Merevlemez', '160', '1');
INSERT INTO fieldnames VALUES ('', 'grafikus_kartya', 'Grafikus kártya', '180', '1');
INSERT INTO fieldnames VALUES ('', 'optikai_meghajto', 'Optikai meghajtó', '100', '1');
INSERT INTO fieldnames VALUES ('', 'wifi', 'WiFi', '100', '1');
INSERT INTO fieldnames VALUES ('', 'usb', 'USB', '120', '1');
INSERT INTO fieldnames VALUES ('', 'kartyaolvaso', 'Kártyaolvasó', '100', '1');
INSERT INTO fieldnames VALUES ('', 'hdmi', 'HDMI', '60', '1');
INSERT INTO fieldnames VALUES ('', 'vga', 'VGA', '50', '1');
INSERT INTO fieldnames VALUES ('', 'webkamera', 'Webkamera', '100', '1');
INSERT INTO fieldnames VALUES ('', 'esata', 'e-SATA', '60', '1');
INSERT INTO fieldnames VALUES ('', 'express_card', 'ExpressCard', '80', '1');
INSERT INTO fieldnames VALUES ('', 'bluetooth', 'BlueTooth', '100', '1');
INSERT INTO fieldnames VALUES ('', 'lan', 'LAN', '90', '1');
INSERT INTO fieldnames VALUES ('', 'tv', 'TV', '50', '1');
INSERT INTO fieldnames VALUES ('', '3g', '3G', '80', '1');
INSERT INTO fieldnames VALUES ('', 'ujjlenyomat_olvaso', 'Ujjlenyomat olvasó', '100', '1');
INSERT INTO fieldnames VALUES ('', 'kulonlegessegek', 'Különlegességek', '180', '1');
INSERT INTO fieldnames VALUES ('', 'kiegeszitok', 'Kiegészítők', '120', '1');
INSERT INTO fieldnames VALUES ('', 'akkumulator', 'Akkumulátor', '90', '1');
INSERT INTO fieldnames VALUES ('', 'operacios_rendszer', 'Operációs rendszer', '180', '1');
INSERT INTO fieldnames VALUES ('', 'garancia', 'Garancia', '80', '1');
INSERT INTO fieldnames VALUES ('', 'status', 'Státusz', '90', '1');
INSERT INTO fieldnames VALUES ('', 'netto_darabar', 'Nettó darabár', '80', '1');
INSERT INTO fieldnames VALUES ('', 'uj_netto_darabar', 'Új nettó darabár', '80', '1');
INSERT INTO fieldnames VALUES ('', 'tobbletnyeresegek', 'Többletnyereségek', '90', '1');
INSERT INTO fieldnames VALUES ('', 'kedvezmenyek', 'Kedvezmények', '90', '1');
INSERT INTO fieldnames VALUES ('', 'published', 'Published', '60', '1');
INSERT INTO fieldnames VALUES ('', 'special', 'OnSpecial', '60', '1');
INSERT INTO fieldnames VALUES ('', 'billentyuzet', 'Billentyűzet', '100', '1');
INSERT INTO fieldnames VALUES ('', 'extra_mezo', 'Extra mező', '120', '1');

-- Products (laptop_adatbazis), ids 1 to 58. Components are spec texts: items separated by "|",
-- entries by "^"; absent parts hold the empty values the templates write.
-- 1: Norvik Arvel 13, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11100', 'ATC|3', 'http://b2b.atc.example/termek/ar13-3317-silver', 'Norvik', 'AR13-3317-SILVER/EU', 'Norvik Arvel 13 AR13-3317', 'Arvel 13', 'AR13-3317-SILVER', 'Intel|Core i5-3317U|1.70GHz|2.60GHz|2|3MB', '13.3"|HD|1366x768|1|0|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1^2|24 GB|mSATA Cache||1', '1|Intel|HD Graphics 4000||||1', '0||0', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '0||0', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', 'Alumínium ház; Háttérvilágítású billentyűzet', '', '4 cellás|7 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '499.00', '489.00', '0|0|0', '5000|15|400', '1', '0', '1|magyar|1', '');
-- 2: Norvik Arvel 13T, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11101', 'ATC|3', 'http://b2b.atc.example/termek/ar13t-4200-silver', 'Norvik', 'AR13T-4200-SILVER/EU', 'Norvik Arvel 13T AR13T-4200', 'Arvel 13T', 'AR13T-4200-SILVER', 'Intel|Core i5-4200U|1.60GHz|2.60GHz|2|3MB', '13.3"|HD|1366x768|1|0|1|', '8GB|DDR3|1600MHz', '1|256 GB|SSD||1', '1|Intel|HD Graphics 4400||||1', '0||0', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '0||0', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', '', 'Táska', '4 cellás|7 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '689.00', '689.00', '3000|10|250', '0|0|0', '1', '1', '1|magyar|1', '');
-- 3: Norvik Arvel 14, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11102', 'ED System|2', 'http://b2b.edsystem.example/termek/ar14-3517-black', 'Norvik', 'AR14-3517-BLACK/EU', 'Norvik Arvel 14 AR14-3517', 'Arvel 14', 'AR14-3517-BLACK', 'Intel|Core i7-3517U|1.90GHz|3.00GHz|2|4MB', '14"|HD+|1600x900|1|1|0|', '8GB|DDR3|1600MHz', '1|1000 GB|SATA|5400rpm|1^2|128 GB|SSD||1', '1|Intel|HD Graphics 4000||||1', '0||0', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '0||0', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 Professional 64bit|1', '24 hónap', 'Rendelhető', '799.00', '799.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 4: Norvik Dorsa D15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11103', 'DataComp|4', 'http://b2b.datacomp.example/termek/dr15-3210-black', 'Norvik', 'DR15-3210-BLACK/EU', 'Norvik Dorsa D15 DR15-3210', 'Dorsa D15', 'DR15-3210-BLACK', 'Intel|Core i5-3210M|2.50GHz|3.10GHz|2|3MB', '15.6"|HD|1366x768|1|1|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|Intel|HD Graphics 4000||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '1|eSATA|1', '1|ExpressCard/34|1', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '1|Ujjlenyomat olvasó|1', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 7 Professional 64bit|1', '36 hónap', 'Rendelhető', '459.00', '459.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 5: Norvik Dorsa D14, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11104', 'DataComp|4', 'http://b2b.datacomp.example/termek/dr14-3230-gray', 'Norvik', 'DR14-3230-GRAY/EU', 'Norvik Dorsa D14 DR14-3230', 'Dorsa D14', 'DR14-3230-GRAY', 'Intel|Core i5-3230M|2.60GHz|3.20GHz|2|3MB', '14"|HD|1366x768|1|1|0|', '4GB|DDR3|1333MHz', '1|500 GB|SATA|7200rpm|1', '1|Intel|HD Graphics 4000||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '1|Ujjlenyomat olvasó|1', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 Professional 64bit|1^2|1|Microsoft Windows 7 Professional 64bit|1', '36 hónap', 'Rendelhető', '479.00', '479.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 6: Norvik Dorsa D15P, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11105', 'Asbis|5', 'http://b2b.asbis.example/termek/dr15p-3630-black', 'Norvik', 'DR15P-3630-BLACK/EU', 'Norvik Dorsa D15P DR15P-3630', 'Dorsa D15P', 'DR15P-3630-BLACK', 'Intel|Core i7-3630QM|2.40GHz|3.40GHz|4|6MB', '15.6"|FULL HD|1920x1080|1|1|0|', '8GB|DDR3|1600MHz', '1|1000 GB|SATA|7200rpm|1', '1|Intel|HD Graphics 4000||||1^2|nVidia|Geforce GT 650M|2GB|GDDR5|Cuda|1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '1|ExpressCard/34|1', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '1|Ujjlenyomat olvasó|1', '', 'Táska; Vezeték nélküli egér', '6 cellás|5 óra', '1|1|Microsoft Windows 7 Professional 64bit|1', '36 hónap', 'Rendelhető', '829.00', '829.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 7: Norvik Kryndo G17, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11106', 'Asbis|5', 'http://b2b.asbis.example/termek/kr17-4700-black', 'Norvik', 'KR17-4700-BLACK/EU', 'Norvik Kryndo G17 KR17-4700', 'Kryndo G17', 'KR17-4700-BLACK', 'Intel|Core i7-4700MQ|2.40GHz|3.40GHz|4|6MB', '17.3"|FULL HD|1920x1080|1|1|0|', '16GB|DDR3|1600MHz', '1|1000 GB|SATA|7200rpm|1^2|750 GB|SATA|7200rpm|1^3|256 GB|SSD||1', '1|Intel|HD Graphics 4600||||1^2|nVidia|Geforce GTX 765M|2GB|GDDR5||1', '1|Bluray Combo|1', '1|802.11 b/g/n|1', '1|1|USB 3.0|4', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '1|eSATA|1', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', 'Háttérvilágítású billentyűzet; Dolby Home Theater hangrendszer', '', '8 cellás|3 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '1299.00', '1249.00', '0|0|0', '10000|30|800', '1', '1', '1|magyar|1', 'Limitált kiadás');
-- 8: Norvik Kryndo G15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11107', 'Alza|15', 'http://b2b.alza.example/termek/kr15-3630-black', 'Norvik', 'KR15-3630-BLACK/EU', 'Norvik Kryndo G15 KR15-3630', 'Kryndo G15', 'KR15-3630-BLACK', 'Intel|Core i7-3630QM|2.40GHz|3.40GHz|4|6MB', '15.6"|FULL HD|1920x1080|1|0|0|3D', '8GB|DDR3|1600MHz', '1|1000 GB|SATA|5400rpm|1^2|128 GB|SSD||1', '1|nVidia|Geforce GTX 660M|2GB|GDDR5||1', '1|Bluray Combo|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', 'Háttérvilágítású billentyűzet', '', '6 cellás|3 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '999.00', '999.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 9: Norvik Kryndo G15A, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11108', 'Alza|15', 'http://b2b.alza.example/termek/kr15a-4600-black', 'Norvik', 'KR15A-4600-BLACK/EU', 'Norvik Kryndo G15A KR15A-4600', 'Kryndo G15A', 'KR15A-4600-BLACK', 'AMD|A10-4600M|2.30GHz|3.20GHz|4|4MB', '15.6"|FULL HD|1920x1080|1|1|0|', '8GB|DDR3|1600MHz', '1|500 GB|SATA|7200rpm|2', '1|AMD|Radeon HD 8750M|2GB|GDDR5|DirectX 11|1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '689.00', '689.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 10: Talvia Kestra K15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11109', 'HRP|6', 'http://b2b.hrp.example/termek/ks15-3110-black', 'Talvia', 'KS15-3110-BLACK/HU', 'Talvia Kestra K15 KS15-3110', 'Kestra K15', 'KS15-3110-BLACK', 'Intel|Core i3-3110M|2.40GHz||2|3MB', '15.6"|HD|1366x768|1|0|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|nVidia|Geforce GT 720M|1GB|DDR3||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|FreeDOS|1', '24 hónap', 'Rendelhető', '114990', '109990', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 11: Talvia Kestra K15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11110', 'HRP|6', 'http://b2b.hrp.example/termek/ks15-3210-black', 'Talvia', 'KS15-3210-BLACK/HU', 'Talvia Kestra K15 KS15-3210', 'Kestra K15', 'KS15-3210-BLACK', 'Intel|Core i5-3210M|2.50GHz|3.10GHz|2|3MB', '15.6"|HD|1366x768|1|0|0|', '6GB|DDR3|1600MHz', '1|750 GB|SATA|5400rpm|1', '1|nVidia|Geforce GT 740M|2GB|DDR3||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Vezeték nélküli egér', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '139990', '139990', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 12: Talvia Kestra K17, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11111', 'Ramiris|7', 'http://b2b.ramiris.example/termek/ks17-3230-silver', 'Talvia', 'KS17-3230-SILVER/HU', 'Talvia Kestra K17 KS17-3230', 'Kestra K17', 'KS17-3230-SILVER', 'Intel|Core i5-3230M|2.60GHz|3.20GHz|2|3MB', '17.3"|HD+|1600x900|1|0|0|', '8GB|DDR3|1600MHz', '1|1000 GB|SATA|5400rpm|1', '1|nVidia|Geforce GT 740M|2GB|DDR3||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '164990', '164990', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 13: Talvia Kestra K14, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11112', 'Expert|8', 'http://b2b.expert.example/termek/ks14-b970-black', 'Talvia', 'KS14-B970-BLACK/HU', 'Talvia Kestra K14 KS14-B970', 'Kestra K14', 'KS14-B970-BLACK', 'Intel|Pentium B970|2.30GHz||2|2MB', '14"|HD|1366x768|1|1|0|', '4GB|DDR3|1333MHz', '1|500 GB|SATA|5400rpm|1', '1|Intel|HD Graphics||||1', '0|Nincs|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Ubuntu Linux|1', '24 hónap', 'Rendelhető', '74990', '74990', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 14: Talvia Kestra K15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11113', 'CHS|9', 'http://b2b.chs.example/termek/ks15-1007-black', 'Talvia', 'KS15-1007-BLACK/HU', 'Talvia Kestra K15 KS15-1007', 'Kestra K15', 'KS15-1007-BLACK', 'Intel|Celeron 1007U|1.50GHz||2|2MB', '15.6"|HD|1366x768|1|0|0|', '2GB|DDR3|1333MHz', '1|320 GB|SATA|5400rpm|1', '1|Intel|HD Graphics||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|FreeDOS|1', '24 hónap', 'Raktáron', '62990', '62990', '0|0|0', '0|0|0', '1', '1', '1|magyar|1', '');
-- 15: Talvia Lirien L13, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11114', 'ED System|2', 'http://b2b.edsystem.example/termek/lr13-3317-pink', 'Talvia', 'LR13-3317-PINK/EU', 'Talvia Lirien L13 LR13-3317', 'Lirien L13', 'LR13-3317-PINK', 'Intel|Core i5-3317U|1.70GHz|2.60GHz|2|3MB', '13.3"|HD|1366x768|1|0|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1^2|24 GB|mSATA Cache||1', '1|Intel|HD Graphics 4000||||1', '0||0', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '0||0', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Táska', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '529.00', '529.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', 'Ajándék táskával');
-- 16: Talvia Lirien L14, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11115', 'ED System|2', 'http://b2b.edsystem.example/termek/lr14-3110-hot_pink', 'Talvia', 'LR14-3110-HOTPINK/EU', 'Talvia Lirien L14 LR14-3110', 'Lirien L14', 'LR14-3110-HOT_PINK', 'Intel|Core i3-3110M|2.40GHz||2|3MB', '14"|HD|1366x768|1|1|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|Intel|HD Graphics 4000||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '419.00', '419.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 17: Talvia Lirien L14, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11116', 'ED System|2', 'http://b2b.edsystem.example/termek/lr14-3110-white', 'Talvia', 'LR14-3110-WHITE/EU', 'Talvia Lirien L14 LR14-3110', 'Lirien L14', 'LR14-3110-WHITE', 'Intel|Core i3-3110M|2.40GHz||2|3MB', '14"|HD|1366x768|1|1|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|Intel|HD Graphics 4000||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '419.00', '419.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 18: Talvia Lirien L15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11117', 'agem.sk|1', 'http://b2b.agem-sk.example/termek/lr15-4400-purple', 'Talvia', 'LR15-4400-PURPLE/EU', 'Talvia Lirien L15 LR15-4400', 'Lirien L15', 'LR15-4400-PURPLE', 'AMD|A6-4400M|2.70GHz|3.20GHz|2|1MB', '15.6"|HD|1366x768|1|0|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|AMD|Radeon HD 7520G||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '379.00', '379.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 19: Talvia Lirien L15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11118', 'agem.sk|1', 'http://b2b.agem-sk.example/termek/lr15-4400-pink', 'Talvia', 'LR15-4400-PINK/EU', 'Talvia Lirien L15 LR15-4400', 'Lirien L15', 'LR15-4400-pink', 'AMD|A6-4400M|2.70GHz|3.20GHz|2|1MB', '15.6"|HD|1366x768|1|0|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|AMD|Radeon HD 7520G||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '379.00', '379.00', '0|0|0', '0|0|0', '0', '0', '1|magyar|1', '');
-- 20: Quenar Brann B17, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11119', 'cyberport.de|11', 'http://b2b.cyberport-de.example/termek/br17-3630-black', 'Quenar', 'BR17-3630-BLACK/DE', 'Quenar Brann B17 BR17-3630', 'Brann B17', 'BR17-3630-BLACK', 'Intel|Core i7-3630QM|2.40GHz|3.40GHz|4|6MB', '17.3"|FULL HD|1920x1080|1|1|0|', '16GB|DDR3|1600MHz', '1|1000 GB|SATA|5400rpm|1^2|128 GB|SSD||1', '1|nVidia|Geforce GTX 660M|2GB|GDDR5||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', 'Háttérvilágítású billentyűzet', '', '8 cellás|3 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '1099.00', '1099.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 21: Quenar Brann B15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11120', 'notebooksbilliger.de|12', 'http://b2b.notebooksbilliger-de.example/termek/br15-4500-black', 'Quenar', 'BR15-4500-BLACK/DE', 'Quenar Brann B15 BR15-4500', 'Brann B15', 'BR15-4500-BLACK', 'AMD|A8-4500M|1.90GHz|2.80GHz|4|4MB', '15.6"|FULL HD|1920x1080|1|1|0|', '8GB|DDR3|1600MHz', '1|1000 GB|SATA|5400rpm|1', '1|AMD|Radeon HD 7640G||||1^2|AMD|Radeon HD 7670M|1GB|DDR3||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '549.00', '549.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 22: Quenar Brann B14, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11121', 'Asbis|5', 'http://b2b.asbis.example/termek/br14-3210-gray', 'Quenar', 'BR14-3210-GRAY/EU', 'Quenar Brann B14 BR14-3210', 'Brann B14', 'BR14-3210-GRAY', 'Intel|Core i5-3210M|2.50GHz|3.10GHz|2|3MB', '14"|HD|1366x768|1|1|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|7200rpm|1', '1|AMD|Radeon HD 8570M|512MB|DDR3||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '499.00', '499.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 23: Quenar Meridel M15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11122', 'DataComp|4', 'http://b2b.datacomp.example/termek/md15-e1-black', 'Quenar', 'MD15-E1-BLACK/EU', 'Quenar Meridel M15 MD15-E1', 'Meridel M15', 'MD15-E1-BLACK', 'AMD|E1-1200|1.40GHz||2|1MB', '15.6"|HD|1366x768|1|0|0|', '2GB|DDR3|', '1|320 GB|SATA|5400rpm|1', '1|AMD|Radeon HD 7520G||||1', '1|DVD Super Multi|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|FreeDOS|1', '24 hónap', 'Raktáron', '199.00', '199.00', '0|0|0', '0|5.5|0', '1', '0', '1|magyar|1', '');
-- 24: Quenar Meridel M15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11123', 'DataComp|4', 'http://b2b.datacomp.example/termek/md15-3110-black', 'Quenar', 'MD15-3110-BLACK/EU', 'Quenar Meridel M15 MD15-3110', 'Meridel M15', 'MD15-3110-BLACK', 'Intel|Core i3-3110M|2.40GHz||2|3MB', '15.6"|HD|1366x768|1|1|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|Intel|HD Graphics 4000||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 7 Home Premium 64bit|1', '24 hónap', 'Rendelhető', '339.00', '339.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 25: Quenar Meridel M14, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11124', 'Semleges|10', 'http://b2b.semleges.example/termek/md14-2350-blue', 'Quenar', 'MD14-2350-BLUE/EU', 'Quenar Meridel M14 MD14-2350', 'Meridel M14', 'MD14-2350-BLUE', 'Intel|Core i3-2350M|2.30GHz||2|3MB', '14"|HD|1366x768|1|1|0|', '4GB|DDR3|1333MHz', '1|500 GB|SATA|5400rpm|1', '1|Intel|HD Graphics||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 7 Home Premium 64bit|1', '24 hónap', 'Rendelhető', '299.00', '299.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 26: Quenar Meridel M15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11125', 'Semleges|10', 'http://b2b.semleges.example/termek/md15-520-black', 'Quenar', 'MD15-520-BLACK/EU', 'Quenar Meridel M15 MD15-520', 'Meridel M15', 'MD15-520-BLACK', 'Intel|Core i5-520M|2.40GHz|2.93GHz|2|3MB', '15.6"|HD|1366x768|1|0|0|', '4GB|DDR3|1333MHz', '1|320 GB|SATA|5400rpm|1', '1|Intel|HD Graphics||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 7 Professional 64bit|1', '12 hónap', 'Felújított', '259.00', '259.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', 'Bemutató darab');
-- 27: Ostrel Lumeo LU11, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11126', 'Alza|15', 'http://b2b.alza.example/termek/lm11-e350-black', 'Ostrel', 'LM11-E350-BLACK/EU', 'Ostrel Lumeo LU11 LM11-E350', 'Lumeo LU11', 'LM11-E350-BLACK', 'AMD|E-350|1.60GHz||2|1MB', '11.6"|HD|1366x768|1|0|0|', '2GB|DDR3|', '1|320 GB|SATA|5400rpm|1', '1|AMD|Radeon HD 6310||||1', '0||0', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '3 cellás|4 óra', '1|1|Ubuntu Linux|1', '24 hónap', 'Rendelhető', '169.00', '169.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 28: Ostrel Lumeo LU15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11127', 'Alza|15', 'http://b2b.alza.example/termek/lm15-1007-black', 'Ostrel', 'LM15-1007-BLACK/EU', 'Ostrel Lumeo LU15 LM15-1007', 'Lumeo LU15', 'LM15-1007-BLACK', 'Intel|Celeron 1007U|1.50GHz||2|2MB', '15.6"|HD|1366x768|1|0|0|', '4GB|DDR3|1333MHz', '1|500 GB|SATA|5400rpm|1', '1|Intel|HD Graphics||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '239.00', '239.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 29: Ostrel Lumeo LU15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11128', 'agem.sk|1', 'http://b2b.agem-sk.example/termek/lm15-3110-orange', 'Ostrel', 'LM15-3110-ORANGE/EU', 'Ostrel Lumeo LU15 LM15-3110', 'Lumeo LU15', 'LM15-3110-ORANGE', 'Intel|Core i3-3110M|2.40GHz||2|3MB', '15.6"|HD|1366x768|1|0|0|', '4GB|DDR3|1600MHz', '1|750 GB|SATA|5400rpm|1', '1|nVidia|Geforce GT 720M|1GB|DDR3||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '359.00', '359.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 30: Ostrel Nimra N13, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11129', 'ATC|3', 'http://b2b.atc.example/termek/nm13-3517-silver', 'Ostrel', 'NM13-3517-SILVER/EU', 'Ostrel Nimra N13 NM13-3517', 'Nimra N13', 'NM13-3517-SILVER', 'Intel|Core i7-3517U|1.90GHz|3.00GHz|2|4MB', '13.3"|FULL HD|1920x1080|1|1|0|IPS', '8GB|DDR3|1600MHz', '1|256 GB|SSD||1', '1|Intel|HD Graphics 4000||||1', '0||0', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '0||0', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', 'Háttérvilágítású billentyűzet', '', '4 cellás|8 óra', '1|1|Microsoft Windows 8 Professional 64bit|1', '24 hónap', 'Rendelhető', '899.00', '899.00', '0|0|0', '0|0|0', '1', '1', '1|magyar|1', '');
-- 31: Ostrel Nimra N13T, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11130', 'ATC|3', 'http://b2b.atc.example/termek/nm13t-4200-gold', 'Ostrel', 'NM13T-4200-GOLD/EU', 'Ostrel Nimra N13T NM13T-4200', 'Nimra N13T', 'NM13T-4200-GOLD', 'Intel|Core i5-4200U|1.60GHz|2.60GHz|2|3MB', '13.3"|HD|1366x768|1|0|1|', '4GB|DDR3|1600MHz', '1|128 GB|SSD||1', '1|Intel|HD Graphics 4400||||1', '0||0', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '0||0', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', '', '', '4 cellás|6 óra', '1|1|Microsoft Windows 8.1 64bit|1', '24 hónap', 'Rendelhető', '649.00', '649.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 32: Ostrel Nimra N15T, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11131', 'ATC|3', 'http://b2b.atc.example/termek/nm15t-3317-silver', 'Ostrel', 'NM15T-3317-SILVER/EU', 'Ostrel Nimra N15T NM15T-3317', 'Nimra N15T', 'NM15T-3317-SILVER', 'Intel|Core i5-3317U|1.70GHz|2.60GHz|2|3MB', '15.6"|HD|1366x768|1|0|1|', '6GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1^2|24 GB|mSATA Cache||1', '1|Intel|HD Graphics 4000||||1', '0||0', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '599.00', '599.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 33: Vireska Zelo Z15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11132', 'HRP|6', 'http://b2b.hrp.example/termek/zl15-3210-black', 'Vireska', 'ZL15-3210-BLACK/HU', 'Vireska Zelo Z15 ZL15-3210', 'Zelo Z15', 'ZL15-3210-BLACK', 'Intel|Core i5-3210M|2.50GHz|3.10GHz|2|3MB', '15.6"|HD|1366x768|1|0|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|Intel|HD Graphics 4000||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '124990', '124990', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 34: Vireska Zelo Z17, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11133', 'Ramiris|7', 'http://b2b.ramiris.example/termek/zl17-4500-black', 'Vireska', 'ZL17-4500-BLACK/HU', 'Vireska Zelo Z17 ZL17-4500', 'Zelo Z17', 'ZL17-4500-BLACK', 'AMD|A8-4500M|1.90GHz|2.80GHz|4|4MB', '17.3"|HD+|1600x900|1|0|0|', '6GB|DDR3|1600MHz', '1|1000 GB|SATA|5400rpm|1', '1|AMD|Radeon HD 7660G||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Táska', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '129990', '129990', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 35: Vireska Zelo Z11, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11134', 'Expert|8', 'http://b2b.expert.example/termek/zl11-1007-green', 'Vireska', 'ZL11-1007-GREEN/HU', 'Vireska Zelo Z11 ZL11-1007', 'Zelo Z11', 'ZL11-1007-GREEN', 'Intel|Celeron 1007U|1.50GHz||2|2MB', '11.6"|HD|1366x768|1|0|1|IPS', '4GB|DDR3|1333MHz', '1|500 GB|SATA|5400rpm|1', '1|Intel|HD Graphics||||1', '0||0', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '94990', '94990', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 36: Vireska Zelo Z15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11135', 'CHS|9', 'http://b2b.chs.example/termek/zl15-na', 'Vireska', 'ZL15-NA/HU', 'Vireska Zelo Z15 ZL15-NA', 'Zelo Z15', 'ZL15-NA', '||||0|', '|||0|0|0|', '||', '||||0|', '0||||||0', '0||0', '0||0', '0|0||0', '0||0', '0||0', '0||0', '0|0||0', '0||0', '0||0', '0||0', '0||0', '0||0', '0||0', '0||0', '', '', '|', '0|0||0', '', '', '99990', '99990', '0|0|0', '0|0|0', '0', '0', '0||0', '');
-- 37: Talvia Kestra K15, laptop, sale campaign
INSERT INTO laptop_adatbazis VALUES ('', 'AKC101', 'HRP|6', 'http://b2b.hrp.example/termek/ks15-3110-black', 'Talvia', 'KS15-3110-BLACK/HU', 'Talvia Kestra K15 KS15-3110', 'Kestra K15', 'KS15-3110-BLACK', 'Intel|Core i3-3110M|2.40GHz||2|3MB', '15.6"|HD|1366x768|1|0|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|nVidia|Geforce GT 720M|1GB|DDR3||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|FreeDOS|1', '24 hónap', 'Rendelhető', '99990', '99990', '0|0|0', '0|0|0', '1', '1', '1|magyar|1', '');
-- 38: Norvik Dorsa D15, laptop, sale campaign
INSERT INTO laptop_adatbazis VALUES ('', 'AKC102', 'DataComp|4', 'http://b2b.datacomp.example/termek/dr15-3210-black', 'Norvik', 'DR15-3210-BLACK/EU', 'Norvik Dorsa D15 DR15-3210', 'Dorsa D15', 'DR15-3210-BLACK', 'Intel|Core i5-3210M|2.50GHz|3.10GHz|2|3MB', '15.6"|HD|1366x768|1|1|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|Intel|HD Graphics 4000||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '1|eSATA|1', '1|ExpressCard/34|1', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '1|Ujjlenyomat olvasó|1', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 7 Professional 64bit|1', '36 hónap', 'Rendelhető', '419.00', '419.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 39: Norvik Tavi T10, tablet
INSERT INTO laptop_adatbazis VALUES ('', '11136', 'ATC|3', 'http://b2b.atc.example/termek/tv10-16-black', 'Norvik', 'TV10-16-BLACK/EU', 'Norvik Tavi T10 TV10-16', 'Tavi T10', 'TV10-16-BLACK', 'ARM|Cortex-A9|1.40GHz||4|', '10.1"|HD|1280x800|1|0|1|IPS', '1GB|DDR2|', '1|16 GB|Flash||1', '1||Integ.||||1', '0||0', '1|802.11 b/g/n|1', '1|1|micro USB|1', '1|microSD|1', '1|micro HDMI|1', '0||0', '1|1|2 MP|1^2|1|5 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', '', '', '2 cellás|10 óra', '1|1|Android 4.1|1', '12 hónap', 'Rendelhető', '159.00', '159.00', '0|0|0', '0|0|0', '1', '0', '0||0', '');
-- 40: Norvik Tavi T10, tablet
INSERT INTO laptop_adatbazis VALUES ('', '11137', 'ATC|3', 'http://b2b.atc.example/termek/tv10-32-3g-white', 'Norvik', 'TV10-32-3G-WHITE/EU', 'Norvik Tavi T10 TV10-32-3G', 'Tavi T10', 'TV10-32-3G-WHITE', 'ARM|Cortex-A9|1.40GHz||4|', '10.1"|HD|1280x800|1|0|1|IPS', '1GB|DDR2|', '1|32 GB|eMMC||1', '1||Integ.||||1', '0||0', '1|802.11 b/g/n|1', '1|1|micro USB|1', '1|microSD|1', '1|micro HDMI|1', '0||0', '1|1|2 MP|1^2|1|5 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '1|3G HSPA+|1', '0||0', '', '', '2 cellás|10 óra', '1|1|Android 4.2|1', '12 hónap', 'Rendelhető', '199.00', '199.00', '0|0|0', '0|0|0', '1', '0', '0||0', '');
-- 41: Norvik Tavi T7, tablet
INSERT INTO laptop_adatbazis VALUES ('', '11138', 'ED System|2', 'http://b2b.edsystem.example/termek/tv7-8-blue', 'Norvik', 'TV7-8-BLUE/EU', 'Norvik Tavi T7 TV7-8', 'Tavi T7', 'TV7-8-BLUE', 'ARM|Cortex-A7|1.20GHz||4|', '7"|HD|1280x800|1|0|1|IPS', '1GB|DDR2|', '1|16 GB|Flash||1', '1||Integ.||||1', '0||0', '1|802.11 b/g/n|1', '1|1|micro USB|1', '1|microSD|1', '0||0', '0||0', '1|1|0.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', '', 'Tok', '2 cellás|10 óra', '1|1|Android 4.2|1', '12 hónap', 'Rendelhető', '89.00', '89.00', '0|0|0', '2000|0|0', '1', '0', '0||0', '');
-- 42: Talvia Pado P10, tablet
INSERT INTO laptop_adatbazis VALUES ('', '11139', 'Asbis|5', 'http://b2b.asbis.example/termek/pd10-2760-black', 'Talvia', 'PD10-2760-BLACK/EU', 'Talvia Pado P10 PD10-2760', 'Pado P10', 'PD10-2760-BLACK', 'Intel|Atom Z2760|1.80GHz||2|1MB', '10.1"|HD|1366x768|1|0|1|TFT', '2GB|DDR3|', '1|64 GB|SSD||1', '1||Integ.||||1', '0||0', '1|802.11 b/g/n|1', '1|1|USB 2.0|1^2|1|micro USB|1', '1|microSD|1', '1|micro HDMI|1', '0||0', '1|1|2 MP|1^2|1|5 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', '', 'Érintőceruza', '2 cellás|10 óra', '1|1|Microsoft Windows 8 64bit|1', '12 hónap', 'Rendelhető', '389.00', '389.00', '0|0|0', '0|0|0', '1', '1', '1|dokkolható magyar billentyűzet|1', '');
-- 43: Talvia Pado P10, tablet
INSERT INTO laptop_adatbazis VALUES ('', '11140', 'Asbis|5', 'http://b2b.asbis.example/termek/pd10-rt-silver', 'Talvia', 'PD10-RT-SILVER/EU', 'Talvia Pado P10 PD10-RT', 'Pado P10', 'PD10-RT-SILVER', 'nVidia|Tegra 3 T30S|1.30GHz||4|1MB', '10.1"|HD|1280x800|1|0|1|IPS', '2GB|DDR3|', '1|32 GB|eMMC||1', '1||Integ.||||1', '0||0', '1|802.11 b/g/n|1', '1|1|micro USB|1', '1|microSD|1', '1|micro HDMI|1', '0||0', '1|1|2 MP|1^2|1|5 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', '', '', '2 cellás|10 óra', '1|1|Microsoft Windows 8 RT|1', '12 hónap', 'Rendelhető', '299.00', '299.00', '0|0|0', '0|0|0', '1', '0', '1|borító billentyűzet|1', '');
-- 44: Talvia Pado P8, tablet
INSERT INTO laptop_adatbazis VALUES ('', '11141', 'HRP|6', 'http://b2b.hrp.example/termek/pd8-a7-white', 'Talvia', 'PD8-A7-WHITE/HU', 'Talvia Pado P8 PD8-A7', 'Pado P8', 'PD8-A7-WHITE', 'ARM|Cortex-A7|1.20GHz||4|', '8"||1024x768|1|0|1|IPS', '1GB|DDR2|', '1|16 GB|Flash||1', '1||Integ.||||1', '0||0', '1|802.11 b/g/n|1', '1|1|micro USB|1', '1|microSD|1', '1|micro HDMI|1', '0||0', '1|1|2 MP|1^2|1|5 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', '', '', '2 cellás|10 óra', '1|1|Android 4.2|1', '12 hónap', 'Raktáron', '39990', '39990', '0|0|0', '0|0|0', '1', '0', '0||0', '');
-- 45: Quenar Tabo Q10, tablet
INSERT INTO laptop_adatbazis VALUES ('', '11142', 'cyberport.de|11', 'http://b2b.cyberport-de.example/termek/qt10-s4-black', 'Quenar', 'QT10-S4-BLACK/DE', 'Quenar Tabo Q10 QT10-S4', 'Tabo Q10', 'QT10-S4-BLACK', 'Qualcomm|Snapdragon S4 Pro|1.50GHz||4|', '10.1"|FULL HD|1920x1200|1|0|1|Gorilla Glas IPS', '2GB|DDR3|', '1|32 GB|eMMC||1', '1||Integ.||||1', '0||0', '1|802.11 b/g/n|1', '1|1|micro USB|1', '1|microSD|1', '1|micro HDMI|1', '0||0', '1|1|2 MP|1^2|1|5 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '1|3G HSPA+|1', '0||0', '', '', '2 cellás|10 óra', '1|1|Android 4.2|1', '12 hónap', 'Rendelhető', '279.00', '279.00', '0|0|0', '0|0|0', '1', '0', '0||0', '');
-- 46: Quenar Tabo Q7, tablet
INSERT INTO laptop_adatbazis VALUES ('', '11143', 'Alza|15', 'http://b2b.alza.example/termek/qt7-a9-red', 'Quenar', 'QT7-A9-RED/EU', 'Quenar Tabo Q7 QT7-A9', 'Tabo Q7', 'QT7-A9-RED', 'ARM|Cortex-A9|1.40GHz||4|', '7"|HD|1280x800|1|0|1|IPS', '1GB|DDR2|', '1|16 GB|Flash||1', '1||Integ.||||1', '0||0', '1|802.11 b/g/n|1', '1|1|micro USB|1', '1|microSD|1', '1|micro HDMI|1', '0||0', '1|1|2 MP|1^2|1|5 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', '', '', '2 cellás|10 óra', '1|1|Android 4.1|1', '12 hónap', 'Rendelhető', '99.00', '99.00', '0|0|0', '0|0|0', '0', '0', '0||0', '');
-- 47: Vireska Notia N11, tablet
INSERT INTO laptop_adatbazis VALUES ('', '11144', 'DataComp|4', 'http://b2b.datacomp.example/termek/nt11-2760-black', 'Vireska', 'NT11-2760-BLACK/EU', 'Vireska Notia N11 NT11-2760', 'Notia N11', 'NT11-2760-BLACK', 'Intel|Atom Z2760|1.80GHz||2|1MB', '11.6"|HD|1366x768|1|0|1|IPS', '2GB|DDR3|', '1|64 GB|SSD||1', '1||Integ.||||1', '0||0', '1|802.11 b/g/n|1', '1|1|micro USB|1', '1|microSD|1', '1|micro HDMI|1', '0||0', '1|1|2 MP|1^2|1|5 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', '', 'Tok', '2 cellás|10 óra', '1|1|Microsoft Windows 8 64bit|1', '12 hónap', 'Rendelhető', '429.00', '429.00', '0|0|0', '0|0|0', '1', '0', '1|dokkolható magyar billentyűzet|1', '');
-- 48: Vireska Notia N10, tablet, sale campaign
INSERT INTO laptop_adatbazis VALUES ('', 'AKC103', 'Semleges|10', 'http://b2b.semleges.example/termek/nt10-a9-black', 'Vireska', 'NT10-A9-BLACK/EU', 'Vireska Notia N10 NT10-A9', 'Notia N10', 'NT10-A9-BLACK', 'ARM|Cortex-A9|1.40GHz||4|', '10.1"|HD|1280x800|1|0|1|IPS', '1GB|DDR2|', '1|16 GB|Flash||1', '1||Integ.||||1', '0||0', '1|802.11 b/g/n|1', '1|1|micro USB|1', '1|microSD|1', '1|micro HDMI|1', '0||0', '1|1|2 MP|1^2|1|5 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '0||0', '0||0', '0||0', '0||0', '', '', '2 cellás|10 óra', '1|1|Android 4.1|1', '12 hónap', 'Rendelhető', '129.00', '129.00', '0|0|500', '0|0|0', '1', '0', '0||0', '');
-- 49: Norvik Solmer S21, all-in-one PC
INSERT INTO laptop_adatbazis VALUES ('', '11145', 'ATC|3', 'http://b2b.atc.example/termek/sl21-3470-black', 'Norvik', 'SL21-3470-BLACK/EU', 'Norvik Solmer S21 SL21-3470', 'Solmer S21', 'SL21-3470-BLACK', 'Intel|Core i5-3470T|2.90GHz|3.60GHz|2|3MB', '21.5"|FULL HD|1920x1080|1|0|0|', '6GB|DDR3|1600MHz', '1|1000 GB|SATA|7200rpm|1', '1|Intel|HD Graphics 2500||||1', '1|DVD Super Multi|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|4^2|1|USB 3.0|2', '1|6in1|1', '1|HDMI|1', '0||0', '1|1|HD 720p|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Billentyűzet és egér', '|', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '569.00', '569.00', '0|0|0', '0|0|0', '1', '0', '1|vezeték nélküli magyar|1', '');
-- 50: Norvik Solmer S23T, all-in-one PC
INSERT INTO laptop_adatbazis VALUES ('', '11146', 'ATC|3', 'http://b2b.atc.example/termek/sl23t-3770-white', 'Norvik', 'SL23T-3770-WHITE/EU', 'Norvik Solmer S23T SL23T-3770', 'Solmer S23T', 'SL23T-3770-WHITE', 'Intel|Core i7-3770S|3.10GHz|3.90GHz|4|8MB', '23"|FULL HD|1920x1080|1|0|1|IPS', '8GB|DDR3|1600MHz', '1|2000 GB|SATA|7200rpm|1', '1|nVidia|Geforce GT 630M|1GB|DDR3||1', '1|DVD Super Multi|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|4^2|1|USB 3.0|2', '1|6in1|1', '1|HDMI|1', '0||0', '1|1|HD 720p|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '1|DVB-T tuner|1', '0||0', '0||0', '', 'Billentyűzet és egér', '|', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '899.00', '899.00', '0|0|0', '0|0|0', '1', '1', '1|vezeték nélküli magyar|1', '');
-- 51: Talvia Atrivo A20, all-in-one PC
INSERT INTO laptop_adatbazis VALUES ('', '11147', 'CHS|9', 'http://b2b.chs.example/termek/av20-g2020-black', 'Talvia', 'AV20-G2020-BLACK/HU', 'Talvia Atrivo A20 AV20-G2020', 'Atrivo A20', 'AV20-G2020-BLACK', 'Intel|Pentium G2020|2.90GHz||2|3MB', '20"|HD+|1600x900|1|0|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|7200rpm|1', '1|Intel|HD Graphics||||1', '1|DVD Super Multi|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|4^2|1|USB 3.0|2', '1|6in1|1', '1|HDMI|1', '0||0', '1|1|HD 720p|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Billentyűzet és egér', '|', '1|1|FreeDOS|1', '24 hónap', 'Rendelhető', '99990', '99990', '0|0|0', '0|0|0', '1', '0', '1|vezeték nélküli magyar|1', '');
-- 52: Talvia Atrivo A21T, all-in-one PC
INSERT INTO laptop_adatbazis VALUES ('', '11148', 'Expert|8', 'http://b2b.expert.example/termek/av21t-3220-white', 'Talvia', 'AV21T-3220-WHITE/HU', 'Talvia Atrivo A21T AV21T-3220', 'Atrivo A21T', 'AV21T-3220-WHITE', 'Intel|Core i3-3220|3.30GHz||2|3MB', '21.5"|FULL HD|1920x1080|1|0|1|', '4GB|DDR3|1600MHz', '1|1000 GB|SATA|7200rpm|1', '1|Intel|HD Graphics 2500||||1', '1|DVD Super Multi|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|4^2|1|USB 3.0|2', '1|6in1|1', '1|HDMI|1', '0||0', '1|1|HD 720p|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Billentyűzet és egér', '|', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '159990', '159990', '0|0|0', '0|0|0', '1', '0', '1|vezeték nélküli magyar|1', '');
-- 53: Ostrel Vantel V21, all-in-one PC
INSERT INTO laptop_adatbazis VALUES ('', '11149', 'agem.sk|1', 'http://b2b.agem-sk.example/termek/vn21-5500-black', 'Ostrel', 'VN21-5500-BLACK/EU', 'Ostrel Vantel V21 VN21-5500', 'Vantel V21', 'VN21-5500-BLACK', 'AMD|A8-5500|3.20GHz|3.70GHz|4|4MB', '21.5"|FULL HD|1920x1080|1|0|0|', '4GB|DDR3|1600MHz', '1|1000 GB|SATA|7200rpm|1', '1|AMD|Radeon HD 7560D||||1', '1|DVD Super Multi|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|4^2|1|USB 3.0|2', '1|6in1|1', '1|HDMI|1', '0||0', '1|1|HD 720p|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Billentyűzet és egér', '|', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '449.00', '449.00', '0|0|0', '0|0|0', '1', '0', '1|vezeték nélküli magyar|1', '');
-- 54: Ostrel Vantel V27, all-in-one PC
INSERT INTO laptop_adatbazis VALUES ('', '11150', 'notebooksbilliger.de|12', 'http://b2b.notebooksbilliger-de.example/termek/vn27-3770-silver', 'Ostrel', 'VN27-3770-SILVER/DE', 'Ostrel Vantel V27 VN27-3770', 'Vantel V27', 'VN27-3770-SILVER', 'Intel|Core i7-3770S|3.10GHz|3.90GHz|4|8MB', '27"|FULL HD|1920x1080|1|1|0|IPS', '16GB|DDR3|1600MHz', '1|1000 GB|SATA|5400rpm|1^2|128 GB|SSD||1', '1|nVidia|Geforce GT 630M|1GB|DDR3||1', '1|DVD Super Multi|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|4^2|1|USB 3.0|2', '1|6in1|1', '1|HDMI|1', '0||0', '1|1|HD 720p|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Billentyűzet és egér', '|', '1|1|Microsoft Windows 8 Professional 64bit|1', '24 hónap', 'Rendelhető', '1190.00', '1190.00', '0|0|0', '0|0|0', '1', '0', '1|vezeték nélküli magyar|1', 'Limitált kiadás');
-- 55: Ostrel Vantel V23T, all-in-one PC
INSERT INTO laptop_adatbazis VALUES ('', '11151', 'agem.sk|1', 'http://b2b.agem-sk.example/termek/vn23t-3470-black', 'Ostrel', 'VN23T-3470-BLACK/EU', 'Ostrel Vantel V23T VN23T-3470', 'Vantel V23T', 'VN23T-3470-BLACK', 'Intel|Core i5-3470T|2.90GHz|3.60GHz|2|3MB', '23"|FULL HD|1920x1080|1|0|1|IPS', '8GB|DDR3|1600MHz', '1|2000 GB|SATA|7200rpm|1', '1|Intel|HD Graphics 2500||||1', '1|DVD Super Multi|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|4^2|1|USB 3.0|2', '1|6in1|1', '1|HDMI|1', '0||0', '1|1|HD 720p|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Billentyűzet és egér', '|', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '699.00', '699.00', '0|0|0', '0|0|0', '0', '0', '1|vezeték nélküli magyar|1', '');
-- 56: Quenar Omnis O21, all-in-one PC
INSERT INTO laptop_adatbazis VALUES ('', '11152', 'Asbis|5', 'http://b2b.asbis.example/termek/om21-3220-black', 'Quenar', 'OM21-3220-BLACK/EU', 'Quenar Omnis O21 OM21-3220', 'Omnis O21', 'OM21-3220-BLACK', 'Intel|Core i3-3220|3.30GHz||2|3MB', '21.5"|FULL HD|1920x1080|1|0|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|7200rpm|1', '1|Intel|HD Graphics 2500||||1', '1|DVD Super Multi|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|4^2|1|USB 3.0|2', '1|6in1|1', '1|HDMI|1', '0||0', '1|1|HD 720p|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Billentyűzet és egér', '|', '1|1|Microsoft Windows 7 Home Premium 64bit|1', '24 hónap', 'Rendelhető', '399.00', '399.00', '0|0|0', '0|0|0', '1', '0', '1|vezeték nélküli magyar|1', '');
-- 57: Vireska Zelo Z15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11153', 'Ramiris|7', 'http://b2b.ramiris.example/termek/zl15-3230-blue', 'Vireska', 'ZL15-3230-BLUE/HU', 'Vireska Zelo Z15 ZL15-3230', 'Zelo Z15', 'ZL15-3230-BLUE', 'Intel|Core i5-3230M|2.60GHz|3.20GHz|2|3MB', '15.6"|HD|1366x768|1|1|0|', '8GB|DDR3|1600MHz', '1|1000 GB|SATA|5400rpm|1', '1|nVidia|Geforce GT 740M|2GB|DDR3||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', 'Táska; Vezeték nélküli egér', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '149990', '149990', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');
-- 58: Quenar Meridel M15, laptop
INSERT INTO laptop_adatbazis VALUES ('', '11154', 'DataComp|4', 'http://b2b.datacomp.example/termek/md15-4400-black', 'Quenar', 'MD15-4400-BLACK/EU', 'Quenar Meridel M15 MD15-4400', 'Meridel M15', 'MD15-4400-BLACK', 'AMD|A6-4400M|2.70GHz|3.20GHz|2|1MB', '15.6"|HD|1366x768|1|0|0|', '4GB|DDR3|1600MHz', '1|500 GB|SATA|5400rpm|1', '1|AMD|Radeon HD 7520G||||1', '1|DVDRW|1', '1|802.11 b/g/n|1', '1|1|USB 2.0|2^2|1|USB 3.0|1', '1|SD/SDHC/SDXC|1', '1|HDMI|1', '1||1', '1|1|1.3 MP|1', '0||0', '0||0', '1|Bluetooth 4.0|1', '1|10/100/1000|1', '0||0', '0||0', '0||0', '', '', '6 cellás|5 óra', '1|1|Microsoft Windows 8 64bit|1', '24 hónap', 'Rendelhető', '319.00', '319.00', '0|0|0', '0|0|0', '1', '0', '1|magyar|1', '');

-- Fixed gross prices (fix_arak): product, kind, hu, sk, cz; "0" means none. Product 7 has an
-- older row that a newer one replaces.
INSERT INTO fix_arak VALUES ('', '7', '0', '0', '0', '0');
INSERT INTO fix_arak VALUES ('', '7', '0', '449990', '1199.90', '0');
INSERT INTO fix_arak VALUES ('', '14', '0', '79990', '0', '0');
INSERT INTO fix_arak VALUES ('', '21', '0', '199990', '569.90', '14990');
INSERT INTO fix_arak VALUES ('', '37', '0', '89990', '0', '0');
INSERT INTO fix_arak VALUES ('', '51', '0', '0', '0', '24990');

-- Purchase currencies (product_valuta). Products without a row are priced as EUR.
INSERT INTO product_valuta VALUES ('', '0', '1', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '2', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '3', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '4', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '5', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '6', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '7', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '8', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '9', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '10', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '11', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '12', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '13', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '14', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '15', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '16', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '17', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '18', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '20', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '21', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '22', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '23', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '27', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '28', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '29', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '30', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '32', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '33', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '34', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '35', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '36', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '37', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '38', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '39', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '40', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '42', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '43', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '44', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '45', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '47', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '49', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '50', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '51', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '52', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '53', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '54', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '56', 'EUR');
INSERT INTO product_valuta VALUES ('', '0', '57', 'HUF');
INSERT INTO product_valuta VALUES ('', '0', '58', 'EUR');

-- Products in stock (product_raktaron).
INSERT INTO product_raktaron VALUES ('', '0', '1');
INSERT INTO product_raktaron VALUES ('', '0', '4');
INSERT INTO product_raktaron VALUES ('', '0', '7');
INSERT INTO product_raktaron VALUES ('', '0', '10');
INSERT INTO product_raktaron VALUES ('', '0', '11');
INSERT INTO product_raktaron VALUES ('', '0', '14');
INSERT INTO product_raktaron VALUES ('', '0', '17');
INSERT INTO product_raktaron VALUES ('', '0', '23');
INSERT INTO product_raktaron VALUES ('', '0', '28');
INSERT INTO product_raktaron VALUES ('', '0', '39');
INSERT INTO product_raktaron VALUES ('', '0', '44');
INSERT INTO product_raktaron VALUES ('', '0', '49');
INSERT INTO product_raktaron VALUES ('', '0', '57');

-- A markers (a_betu).
INSERT INTO a_betu VALUES ('', '3');
INSERT INTO a_betu VALUES ('', '7');
INSERT INTO a_betu VALUES ('', '13');
INSERT INTO a_betu VALUES ('', '45');
INSERT INTO a_betu VALUES ('', '52');

-- Category tree: level 0 (parent -1) the product kinds, the sale categories and the special
-- categories; level 1 manufacturer + kind and the special groups; level 2 manufacturer + line.
INSERT INTO categories VALUES ('', 'Laptop', '0', '-1');
INSERT INTO categories VALUES ('', 'Tablet', '0', '-1');
INSERT INTO categories VALUES ('', 'Minden egyben PC - AIO PC', '0', '-1');
INSERT INTO categories VALUES ('', 'Laptop AKCIÓ', '0', '-1');
INSERT INTO categories VALUES ('', 'Tablet AKCIÓ', '0', '-1');
INSERT INTO categories VALUES ('', 'AIO PC AKCIÓ', '0', '-1');
INSERT INTO categories VALUES ('', 'Laptop olcsón', '0', '-1');
INSERT INTO categories VALUES ('', 'Laptop windows 7 rendszerrel', '0', '-1');
INSERT INTO categories VALUES ('', 'Laptop windows 8 rendszerrel', '0', '-1');
INSERT INTO categories VALUES ('', 'Gamer laptop', '0', '-1');
INSERT INTO categories VALUES ('', 'Női laptopok', '0', '-1');
INSERT INTO categories VALUES ('', 'Laptop i3 processzorral', '0', '-1');
INSERT INTO categories VALUES ('', 'Laptop i5 processzorral', '0', '-1');
INSERT INTO categories VALUES ('', 'Laptop i7 processzorral', '0', '-1');
INSERT INTO categories VALUES ('', 'Ultrabook', '0', '-1');
INSERT INTO categories VALUES ('', 'Laptop kijelző méret szerint', '0', '-1');
INSERT INTO categories VALUES ('', 'Érintőképernyős laptop', '0', '-1');
INSERT INTO categories VALUES ('', 'Érintőképernyős ultrabook', '0', '-1');
INSERT INTO categories VALUES ('', 'Érintőképernyős pc', '0', '-1');
INSERT INTO categories VALUES ('', 'Tablet billentyűzettel', '0', '-1');
INSERT INTO categories VALUES ('', 'Laptop SSD-vel', '0', '-1');
INSERT INTO categories VALUES ('', 'Norvik Laptop', '1', '1');
INSERT INTO categories VALUES ('', 'Norvik Arvel', '2', '22');
INSERT INTO categories VALUES ('', 'Norvik Dorsa', '2', '22');
INSERT INTO categories VALUES ('', 'Norvik Kryndo', '2', '22');
INSERT INTO categories VALUES ('', 'Talvia Laptop', '1', '1');
INSERT INTO categories VALUES ('', 'Talvia Kestra', '2', '26');
INSERT INTO categories VALUES ('', 'Talvia Lirien', '2', '26');
INSERT INTO categories VALUES ('', 'Quenar Laptop', '1', '1');
INSERT INTO categories VALUES ('', 'Quenar Brann', '2', '29');
INSERT INTO categories VALUES ('', 'Quenar Meridel', '2', '29');
INSERT INTO categories VALUES ('', 'Ostrel Laptop', '1', '1');
INSERT INTO categories VALUES ('', 'Ostrel Lumeo', '2', '32');
INSERT INTO categories VALUES ('', 'Ostrel Nimra', '2', '32');
INSERT INTO categories VALUES ('', 'Vireska Laptop', '1', '1');
INSERT INTO categories VALUES ('', 'Vireska Zelo', '2', '35');
INSERT INTO categories VALUES ('', 'Norvik Tablet', '1', '2');
INSERT INTO categories VALUES ('', 'Norvik Tavi', '2', '37');
INSERT INTO categories VALUES ('', 'Talvia Tablet', '1', '2');
INSERT INTO categories VALUES ('', 'Talvia Pado', '2', '39');
INSERT INTO categories VALUES ('', 'Quenar Tablet', '1', '2');
INSERT INTO categories VALUES ('', 'Quenar Tabo', '2', '41');
INSERT INTO categories VALUES ('', 'Vireska Tablet', '1', '2');
INSERT INTO categories VALUES ('', 'Vireska Notia', '2', '43');
INSERT INTO categories VALUES ('', 'Norvik Minden egyben PC - AIO PC', '1', '3');
INSERT INTO categories VALUES ('', 'Norvik Solmer', '2', '45');
INSERT INTO categories VALUES ('', 'Talvia Minden egyben PC - AIO PC', '1', '3');
INSERT INTO categories VALUES ('', 'Talvia Atrivo', '2', '47');
INSERT INTO categories VALUES ('', 'Quenar Minden egyben PC - AIO PC', '1', '3');
INSERT INTO categories VALUES ('', 'Quenar Omnis', '2', '49');
INSERT INTO categories VALUES ('', 'Ostrel Minden egyben PC - AIO PC', '1', '3');
INSERT INTO categories VALUES ('', 'Ostrel Vantel', '2', '51');
INSERT INTO categories VALUES ('', 'Üzleti laptop', '1', '1');
INSERT INTO categories VALUES ('', '11 laptop kijelző', '1', '16');
INSERT INTO categories VALUES ('', '12 laptop kijelző', '1', '16');
INSERT INTO categories VALUES ('', '13 laptop kijelző', '1', '16');
INSERT INTO categories VALUES ('', '14 laptop kijelző', '1', '16');
INSERT INTO categories VALUES ('', '15 laptop kijelző', '1', '16');
INSERT INTO categories VALUES ('', '16 laptop kijelző', '1', '16');
INSERT INTO categories VALUES ('', '17 laptop kijelző', '1', '16');
INSERT INTO categories VALUES ('', '18 laptop kijelző', '1', '16');
INSERT INTO categories VALUES ('', 'Norvik Ultrabook', '1', '15');
INSERT INTO categories VALUES ('', 'Ostrel Ultrabook', '1', '15');
INSERT INTO categories VALUES ('', 'Ostrel Női laptopok', '1', '11');
INSERT INTO categories VALUES ('', 'Quenar Női laptopok', '1', '11');
INSERT INTO categories VALUES ('', 'Talvia Női laptopok', '1', '11');
INSERT INTO categories VALUES ('', 'Vireska Női laptopok', '1', '11');
INSERT INTO categories VALUES ('', 'Norvik érintõképernyős laptop', '1', '17');
INSERT INTO categories VALUES ('', 'Ostrel érintõképernyős laptop', '1', '17');
INSERT INTO categories VALUES ('', 'Vireska érintõképernyős laptop', '1', '17');
INSERT INTO categories VALUES ('', 'Norvik érintőképernyős ultrabook', '1', '18');
INSERT INTO categories VALUES ('', 'Ostrel érintőképernyős ultrabook', '1', '18');

-- Category assignments (product_categories): product line, sale category and every special
-- category whose association rule holds for the product.
INSERT INTO product_categories VALUES ('', '0', '1', '1');
INSERT INTO product_categories VALUES ('', '0', '1', '22');
INSERT INTO product_categories VALUES ('', '0', '1', '23');
INSERT INTO product_categories VALUES ('', '0', '1', '9');
INSERT INTO product_categories VALUES ('', '0', '1', '13');
INSERT INTO product_categories VALUES ('', '0', '1', '15');
INSERT INTO product_categories VALUES ('', '0', '1', '62');
INSERT INTO product_categories VALUES ('', '0', '1', '16');
INSERT INTO product_categories VALUES ('', '0', '1', '56');
INSERT INTO product_categories VALUES ('', '0', '2', '1');
INSERT INTO product_categories VALUES ('', '0', '2', '22');
INSERT INTO product_categories VALUES ('', '0', '2', '23');
INSERT INTO product_categories VALUES ('', '0', '2', '9');
INSERT INTO product_categories VALUES ('', '0', '2', '13');
INSERT INTO product_categories VALUES ('', '0', '2', '15');
INSERT INTO product_categories VALUES ('', '0', '2', '62');
INSERT INTO product_categories VALUES ('', '0', '2', '16');
INSERT INTO product_categories VALUES ('', '0', '2', '56');
INSERT INTO product_categories VALUES ('', '0', '2', '17');
INSERT INTO product_categories VALUES ('', '0', '2', '68');
INSERT INTO product_categories VALUES ('', '0', '2', '18');
INSERT INTO product_categories VALUES ('', '0', '2', '71');
INSERT INTO product_categories VALUES ('', '0', '2', '21');
INSERT INTO product_categories VALUES ('', '0', '3', '1');
INSERT INTO product_categories VALUES ('', '0', '3', '22');
INSERT INTO product_categories VALUES ('', '0', '3', '23');
INSERT INTO product_categories VALUES ('', '0', '3', '9');
INSERT INTO product_categories VALUES ('', '0', '3', '14');
INSERT INTO product_categories VALUES ('', '0', '3', '15');
INSERT INTO product_categories VALUES ('', '0', '3', '62');
INSERT INTO product_categories VALUES ('', '0', '3', '16');
INSERT INTO product_categories VALUES ('', '0', '3', '57');
INSERT INTO product_categories VALUES ('', '0', '4', '1');
INSERT INTO product_categories VALUES ('', '0', '4', '22');
INSERT INTO product_categories VALUES ('', '0', '4', '24');
INSERT INTO product_categories VALUES ('', '0', '4', '8');
INSERT INTO product_categories VALUES ('', '0', '4', '13');
INSERT INTO product_categories VALUES ('', '0', '4', '16');
INSERT INTO product_categories VALUES ('', '0', '4', '58');
INSERT INTO product_categories VALUES ('', '0', '5', '1');
INSERT INTO product_categories VALUES ('', '0', '5', '22');
INSERT INTO product_categories VALUES ('', '0', '5', '24');
INSERT INTO product_categories VALUES ('', '0', '5', '8');
INSERT INTO product_categories VALUES ('', '0', '5', '9');
INSERT INTO product_categories VALUES ('', '0', '5', '13');
INSERT INTO product_categories VALUES ('', '0', '5', '16');
INSERT INTO product_categories VALUES ('', '0', '5', '57');
INSERT INTO product_categories VALUES ('', '0', '6', '1');
INSERT INTO product_categories VALUES ('', '0', '6', '22');
INSERT INTO product_categories VALUES ('', '0', '6', '24');
INSERT INTO product_categories VALUES ('', '0', '6', '8');
INSERT INTO product_categories VALUES ('', '0', '6', '10');
INSERT INTO product_categories VALUES ('', '0', '6', '14');
INSERT INTO product_categories VALUES ('', '0', '6', '16');
INSERT INTO product_categories VALUES ('', '0', '6', '58');
INSERT INTO product_categories VALUES ('', '0', '7', '1');
INSERT INTO product_categories VALUES ('', '0', '7', '22');
INSERT INTO product_categories VALUES ('', '0', '7', '25');
INSERT INTO product_categories VALUES ('', '0', '7', '9');
INSERT INTO product_categories VALUES ('', '0', '7', '10');
INSERT INTO product_categories VALUES ('', '0', '7', '14');
INSERT INTO product_categories VALUES ('', '0', '7', '16');
INSERT INTO product_categories VALUES ('', '0', '7', '60');
INSERT INTO product_categories VALUES ('', '0', '8', '1');
INSERT INTO product_categories VALUES ('', '0', '8', '22');
INSERT INTO product_categories VALUES ('', '0', '8', '25');
INSERT INTO product_categories VALUES ('', '0', '8', '9');
INSERT INTO product_categories VALUES ('', '0', '8', '10');
INSERT INTO product_categories VALUES ('', '0', '8', '14');
INSERT INTO product_categories VALUES ('', '0', '8', '16');
INSERT INTO product_categories VALUES ('', '0', '8', '58');
INSERT INTO product_categories VALUES ('', '0', '9', '1');
INSERT INTO product_categories VALUES ('', '0', '9', '22');
INSERT INTO product_categories VALUES ('', '0', '9', '25');
INSERT INTO product_categories VALUES ('', '0', '9', '9');
INSERT INTO product_categories VALUES ('', '0', '9', '10');
INSERT INTO product_categories VALUES ('', '0', '9', '16');
INSERT INTO product_categories VALUES ('', '0', '9', '58');
INSERT INTO product_categories VALUES ('', '0', '10', '1');
INSERT INTO product_categories VALUES ('', '0', '10', '26');
INSERT INTO product_categories VALUES ('', '0', '10', '27');
INSERT INTO product_categories VALUES ('', '0', '10', '12');
INSERT INTO product_categories VALUES ('', '0', '10', '16');
INSERT INTO product_categories VALUES ('', '0', '10', '58');
INSERT INTO product_categories VALUES ('', '0', '11', '1');
INSERT INTO product_categories VALUES ('', '0', '11', '26');
INSERT INTO product_categories VALUES ('', '0', '11', '27');
INSERT INTO product_categories VALUES ('', '0', '11', '9');
INSERT INTO product_categories VALUES ('', '0', '11', '10');
INSERT INTO product_categories VALUES ('', '0', '11', '13');
INSERT INTO product_categories VALUES ('', '0', '11', '16');
INSERT INTO product_categories VALUES ('', '0', '11', '58');
INSERT INTO product_categories VALUES ('', '0', '12', '1');
INSERT INTO product_categories VALUES ('', '0', '12', '26');
INSERT INTO product_categories VALUES ('', '0', '12', '27');
INSERT INTO product_categories VALUES ('', '0', '12', '9');
INSERT INTO product_categories VALUES ('', '0', '12', '10');
INSERT INTO product_categories VALUES ('', '0', '12', '13');
INSERT INTO product_categories VALUES ('', '0', '12', '16');
INSERT INTO product_categories VALUES ('', '0', '12', '60');
INSERT INTO product_categories VALUES ('', '0', '13', '1');
INSERT INTO product_categories VALUES ('', '0', '13', '26');
INSERT INTO product_categories VALUES ('', '0', '13', '27');
INSERT INTO product_categories VALUES ('', '0', '13', '16');
INSERT INTO product_categories VALUES ('', '0', '13', '57');
INSERT INTO product_categories VALUES ('', '0', '14', '1');
INSERT INTO product_categories VALUES ('', '0', '14', '26');
INSERT INTO product_categories VALUES ('', '0', '14', '27');
INSERT INTO product_categories VALUES ('', '0', '14', '7');
INSERT INTO product_categories VALUES ('', '0', '14', '16');
INSERT INTO product_categories VALUES ('', '0', '14', '58');
INSERT INTO product_categories VALUES ('', '0', '15', '1');
INSERT INTO product_categories VALUES ('', '0', '15', '26');
INSERT INTO product_categories VALUES ('', '0', '15', '28');
INSERT INTO product_categories VALUES ('', '0', '15', '9');
INSERT INTO product_categories VALUES ('', '0', '15', '11');
INSERT INTO product_categories VALUES ('', '0', '15', '66');
INSERT INTO product_categories VALUES ('', '0', '15', '13');
INSERT INTO product_categories VALUES ('', '0', '15', '16');
INSERT INTO product_categories VALUES ('', '0', '15', '56');
INSERT INTO product_categories VALUES ('', '0', '16', '1');
INSERT INTO product_categories VALUES ('', '0', '16', '26');
INSERT INTO product_categories VALUES ('', '0', '16', '28');
INSERT INTO product_categories VALUES ('', '0', '16', '9');
INSERT INTO product_categories VALUES ('', '0', '16', '11');
INSERT INTO product_categories VALUES ('', '0', '16', '66');
INSERT INTO product_categories VALUES ('', '0', '16', '12');
INSERT INTO product_categories VALUES ('', '0', '16', '16');
INSERT INTO product_categories VALUES ('', '0', '16', '57');
INSERT INTO product_categories VALUES ('', '0', '17', '1');
INSERT INTO product_categories VALUES ('', '0', '17', '26');
INSERT INTO product_categories VALUES ('', '0', '17', '28');
INSERT INTO product_categories VALUES ('', '0', '17', '9');
INSERT INTO product_categories VALUES ('', '0', '17', '11');
INSERT INTO product_categories VALUES ('', '0', '17', '66');
INSERT INTO product_categories VALUES ('', '0', '17', '12');
INSERT INTO product_categories VALUES ('', '0', '17', '16');
INSERT INTO product_categories VALUES ('', '0', '17', '57');
INSERT INTO product_categories VALUES ('', '0', '18', '1');
INSERT INTO product_categories VALUES ('', '0', '18', '26');
INSERT INTO product_categories VALUES ('', '0', '18', '28');
INSERT INTO product_categories VALUES ('', '0', '18', '9');
INSERT INTO product_categories VALUES ('', '0', '18', '11');
INSERT INTO product_categories VALUES ('', '0', '18', '66');
INSERT INTO product_categories VALUES ('', '0', '18', '16');
INSERT INTO product_categories VALUES ('', '0', '18', '58');
INSERT INTO product_categories VALUES ('', '0', '19', '1');
INSERT INTO product_categories VALUES ('', '0', '19', '26');
INSERT INTO product_categories VALUES ('', '0', '19', '28');
INSERT INTO product_categories VALUES ('', '0', '19', '9');
INSERT INTO product_categories VALUES ('', '0', '19', '16');
INSERT INTO product_categories VALUES ('', '0', '19', '58');
INSERT INTO product_categories VALUES ('', '0', '20', '1');
INSERT INTO product_categories VALUES ('', '0', '20', '29');
INSERT INTO product_categories VALUES ('', '0', '20', '30');
INSERT INTO product_categories VALUES ('', '0', '20', '9');
INSERT INTO product_categories VALUES ('', '0', '20', '10');
INSERT INTO product_categories VALUES ('', '0', '20', '14');
INSERT INTO product_categories VALUES ('', '0', '20', '16');
INSERT INTO product_categories VALUES ('', '0', '20', '60');
INSERT INTO product_categories VALUES ('', '0', '21', '1');
INSERT INTO product_categories VALUES ('', '0', '21', '29');
INSERT INTO product_categories VALUES ('', '0', '21', '30');
INSERT INTO product_categories VALUES ('', '0', '21', '9');
INSERT INTO product_categories VALUES ('', '0', '21', '16');
INSERT INTO product_categories VALUES ('', '0', '21', '58');
INSERT INTO product_categories VALUES ('', '0', '22', '1');
INSERT INTO product_categories VALUES ('', '0', '22', '29');
INSERT INTO product_categories VALUES ('', '0', '22', '30');
INSERT INTO product_categories VALUES ('', '0', '22', '9');
INSERT INTO product_categories VALUES ('', '0', '22', '13');
INSERT INTO product_categories VALUES ('', '0', '22', '16');
INSERT INTO product_categories VALUES ('', '0', '22', '57');
INSERT INTO product_categories VALUES ('', '0', '23', '1');
INSERT INTO product_categories VALUES ('', '0', '23', '29');
INSERT INTO product_categories VALUES ('', '0', '23', '31');
INSERT INTO product_categories VALUES ('', '0', '23', '16');
INSERT INTO product_categories VALUES ('', '0', '23', '58');
INSERT INTO product_categories VALUES ('', '0', '24', '1');
INSERT INTO product_categories VALUES ('', '0', '24', '29');
INSERT INTO product_categories VALUES ('', '0', '24', '31');
INSERT INTO product_categories VALUES ('', '0', '24', '8');
INSERT INTO product_categories VALUES ('', '0', '24', '12');
INSERT INTO product_categories VALUES ('', '0', '24', '16');
INSERT INTO product_categories VALUES ('', '0', '24', '58');
INSERT INTO product_categories VALUES ('', '0', '25', '1');
INSERT INTO product_categories VALUES ('', '0', '25', '29');
INSERT INTO product_categories VALUES ('', '0', '25', '31');
INSERT INTO product_categories VALUES ('', '0', '25', '8');
INSERT INTO product_categories VALUES ('', '0', '25', '11');
INSERT INTO product_categories VALUES ('', '0', '25', '65');
INSERT INTO product_categories VALUES ('', '0', '25', '12');
INSERT INTO product_categories VALUES ('', '0', '25', '16');
INSERT INTO product_categories VALUES ('', '0', '25', '57');
INSERT INTO product_categories VALUES ('', '0', '26', '1');
INSERT INTO product_categories VALUES ('', '0', '26', '29');
INSERT INTO product_categories VALUES ('', '0', '26', '31');
INSERT INTO product_categories VALUES ('', '0', '26', '8');
INSERT INTO product_categories VALUES ('', '0', '26', '13');
INSERT INTO product_categories VALUES ('', '0', '26', '16');
INSERT INTO product_categories VALUES ('', '0', '26', '58');
INSERT INTO product_categories VALUES ('', '0', '27', '1');
INSERT INTO product_categories VALUES ('', '0', '27', '32');
INSERT INTO product_categories VALUES ('', '0', '27', '33');
INSERT INTO product_categories VALUES ('', '0', '27', '7');
INSERT INTO product_categories VALUES ('', '0', '27', '16');
INSERT INTO product_categories VALUES ('', '0', '27', '54');
INSERT INTO product_categories VALUES ('', '0', '28', '1');
INSERT INTO product_categories VALUES ('', '0', '28', '32');
INSERT INTO product_categories VALUES ('', '0', '28', '33');
INSERT INTO product_categories VALUES ('', '0', '28', '9');
INSERT INTO product_categories VALUES ('', '0', '28', '16');
INSERT INTO product_categories VALUES ('', '0', '28', '58');
INSERT INTO product_categories VALUES ('', '0', '29', '1');
INSERT INTO product_categories VALUES ('', '0', '29', '32');
INSERT INTO product_categories VALUES ('', '0', '29', '33');
INSERT INTO product_categories VALUES ('', '0', '29', '9');
INSERT INTO product_categories VALUES ('', '0', '29', '11');
INSERT INTO product_categories VALUES ('', '0', '29', '64');
INSERT INTO product_categories VALUES ('', '0', '29', '12');
INSERT INTO product_categories VALUES ('', '0', '29', '16');
INSERT INTO product_categories VALUES ('', '0', '29', '58');
INSERT INTO product_categories VALUES ('', '0', '30', '1');
INSERT INTO product_categories VALUES ('', '0', '30', '32');
INSERT INTO product_categories VALUES ('', '0', '30', '34');
INSERT INTO product_categories VALUES ('', '0', '30', '9');
INSERT INTO product_categories VALUES ('', '0', '30', '14');
INSERT INTO product_categories VALUES ('', '0', '30', '15');
INSERT INTO product_categories VALUES ('', '0', '30', '63');
INSERT INTO product_categories VALUES ('', '0', '30', '16');
INSERT INTO product_categories VALUES ('', '0', '30', '56');
INSERT INTO product_categories VALUES ('', '0', '30', '21');
INSERT INTO product_categories VALUES ('', '0', '31', '1');
INSERT INTO product_categories VALUES ('', '0', '31', '32');
INSERT INTO product_categories VALUES ('', '0', '31', '34');
INSERT INTO product_categories VALUES ('', '0', '31', '9');
INSERT INTO product_categories VALUES ('', '0', '31', '11');
INSERT INTO product_categories VALUES ('', '0', '31', '64');
INSERT INTO product_categories VALUES ('', '0', '31', '13');
INSERT INTO product_categories VALUES ('', '0', '31', '15');
INSERT INTO product_categories VALUES ('', '0', '31', '63');
INSERT INTO product_categories VALUES ('', '0', '31', '16');
INSERT INTO product_categories VALUES ('', '0', '31', '56');
INSERT INTO product_categories VALUES ('', '0', '31', '17');
INSERT INTO product_categories VALUES ('', '0', '31', '69');
INSERT INTO product_categories VALUES ('', '0', '31', '18');
INSERT INTO product_categories VALUES ('', '0', '31', '72');
INSERT INTO product_categories VALUES ('', '0', '31', '21');
INSERT INTO product_categories VALUES ('', '0', '32', '1');
INSERT INTO product_categories VALUES ('', '0', '32', '32');
INSERT INTO product_categories VALUES ('', '0', '32', '34');
INSERT INTO product_categories VALUES ('', '0', '32', '9');
INSERT INTO product_categories VALUES ('', '0', '32', '13');
INSERT INTO product_categories VALUES ('', '0', '32', '15');
INSERT INTO product_categories VALUES ('', '0', '32', '63');
INSERT INTO product_categories VALUES ('', '0', '32', '16');
INSERT INTO product_categories VALUES ('', '0', '32', '58');
INSERT INTO product_categories VALUES ('', '0', '32', '17');
INSERT INTO product_categories VALUES ('', '0', '32', '69');
INSERT INTO product_categories VALUES ('', '0', '32', '18');
INSERT INTO product_categories VALUES ('', '0', '32', '72');
INSERT INTO product_categories VALUES ('', '0', '33', '1');
INSERT INTO product_categories VALUES ('', '0', '33', '35');
INSERT INTO product_categories VALUES ('', '0', '33', '36');
INSERT INTO product_categories VALUES ('', '0', '33', '9');
INSERT INTO product_categories VALUES ('', '0', '33', '13');
INSERT INTO product_categories VALUES ('', '0', '33', '16');
INSERT INTO product_categories VALUES ('', '0', '33', '58');
INSERT INTO product_categories VALUES ('', '0', '34', '1');
INSERT INTO product_categories VALUES ('', '0', '34', '35');
INSERT INTO product_categories VALUES ('', '0', '34', '36');
INSERT INTO product_categories VALUES ('', '0', '34', '9');
INSERT INTO product_categories VALUES ('', '0', '34', '16');
INSERT INTO product_categories VALUES ('', '0', '34', '60');
INSERT INTO product_categories VALUES ('', '0', '35', '1');
INSERT INTO product_categories VALUES ('', '0', '35', '35');
INSERT INTO product_categories VALUES ('', '0', '35', '36');
INSERT INTO product_categories VALUES ('', '0', '35', '9');
INSERT INTO product_categories VALUES ('', '0', '35', '11');
INSERT INTO product_categories VALUES ('', '0', '35', '67');
INSERT INTO product_categories VALUES ('', '0', '35', '16');
INSERT INTO product_categories VALUES ('', '0', '35', '54');
INSERT INTO product_categories VALUES ('', '0', '35', '17');
INSERT INTO product_categories VALUES ('', '0', '35', '70');
INSERT INTO product_categories VALUES ('', '0', '35', '18');
INSERT INTO product_categories VALUES ('', '0', '36', '1');
INSERT INTO product_categories VALUES ('', '0', '36', '35');
INSERT INTO product_categories VALUES ('', '0', '36', '36');
INSERT INTO product_categories VALUES ('', '0', '37', '1');
INSERT INTO product_categories VALUES ('', '0', '37', '26');
INSERT INTO product_categories VALUES ('', '0', '37', '27');
INSERT INTO product_categories VALUES ('', '0', '37', '4');
INSERT INTO product_categories VALUES ('', '0', '37', '7');
INSERT INTO product_categories VALUES ('', '0', '37', '12');
INSERT INTO product_categories VALUES ('', '0', '37', '16');
INSERT INTO product_categories VALUES ('', '0', '37', '58');
INSERT INTO product_categories VALUES ('', '0', '38', '1');
INSERT INTO product_categories VALUES ('', '0', '38', '22');
INSERT INTO product_categories VALUES ('', '0', '38', '24');
INSERT INTO product_categories VALUES ('', '0', '38', '4');
INSERT INTO product_categories VALUES ('', '0', '38', '8');
INSERT INTO product_categories VALUES ('', '0', '38', '13');
INSERT INTO product_categories VALUES ('', '0', '38', '16');
INSERT INTO product_categories VALUES ('', '0', '38', '58');
INSERT INTO product_categories VALUES ('', '0', '39', '2');
INSERT INTO product_categories VALUES ('', '0', '39', '37');
INSERT INTO product_categories VALUES ('', '0', '39', '38');
INSERT INTO product_categories VALUES ('', '0', '40', '2');
INSERT INTO product_categories VALUES ('', '0', '40', '37');
INSERT INTO product_categories VALUES ('', '0', '40', '38');
INSERT INTO product_categories VALUES ('', '0', '41', '2');
INSERT INTO product_categories VALUES ('', '0', '41', '37');
INSERT INTO product_categories VALUES ('', '0', '41', '38');
INSERT INTO product_categories VALUES ('', '0', '42', '2');
INSERT INTO product_categories VALUES ('', '0', '42', '39');
INSERT INTO product_categories VALUES ('', '0', '42', '40');
INSERT INTO product_categories VALUES ('', '0', '42', '20');
INSERT INTO product_categories VALUES ('', '0', '43', '2');
INSERT INTO product_categories VALUES ('', '0', '43', '39');
INSERT INTO product_categories VALUES ('', '0', '43', '40');
INSERT INTO product_categories VALUES ('', '0', '43', '20');
INSERT INTO product_categories VALUES ('', '0', '44', '2');
INSERT INTO product_categories VALUES ('', '0', '44', '39');
INSERT INTO product_categories VALUES ('', '0', '44', '40');
INSERT INTO product_categories VALUES ('', '0', '45', '2');
INSERT INTO product_categories VALUES ('', '0', '45', '41');
INSERT INTO product_categories VALUES ('', '0', '45', '42');
INSERT INTO product_categories VALUES ('', '0', '46', '2');
INSERT INTO product_categories VALUES ('', '0', '46', '41');
INSERT INTO product_categories VALUES ('', '0', '46', '42');
INSERT INTO product_categories VALUES ('', '0', '47', '2');
INSERT INTO product_categories VALUES ('', '0', '47', '43');
INSERT INTO product_categories VALUES ('', '0', '47', '44');
INSERT INTO product_categories VALUES ('', '0', '47', '20');
INSERT INTO product_categories VALUES ('', '0', '48', '2');
INSERT INTO product_categories VALUES ('', '0', '48', '43');
INSERT INTO product_categories VALUES ('', '0', '48', '44');
INSERT INTO product_categories VALUES ('', '0', '48', '5');
INSERT INTO product_categories VALUES ('', '0', '49', '3');
INSERT INTO product_categories VALUES ('', '0', '49', '45');
INSERT INTO product_categories VALUES ('', '0', '49', '46');
INSERT INTO product_categories VALUES ('', '0', '50', '3');
INSERT INTO product_categories VALUES ('', '0', '50', '45');
INSERT INTO product_categories VALUES ('', '0', '50', '46');
INSERT INTO product_categories VALUES ('', '0', '50', '19');
INSERT INTO product_categories VALUES ('', '0', '51', '3');
INSERT INTO product_categories VALUES ('', '0', '51', '47');
INSERT INTO product_categories VALUES ('', '0', '51', '48');
INSERT INTO product_categories VALUES ('', '0', '52', '3');
INSERT INTO product_categories VALUES ('', '0', '52', '47');
INSERT INTO product_categories VALUES ('', '0', '52', '48');
INSERT INTO product_categories VALUES ('', '0', '52', '19');
INSERT INTO product_categories VALUES ('', '0', '53', '3');
INSERT INTO product_categories VALUES ('', '0', '53', '51');
INSERT INTO product_categories VALUES ('', '0', '53', '52');
INSERT INTO product_categories VALUES ('', '0', '54', '3');
INSERT INTO product_categories VALUES ('', '0', '54', '51');
INSERT INTO product_categories VALUES ('', '0', '54', '52');
INSERT INTO product_categories VALUES ('', '0', '55', '3');
INSERT INTO product_categories VALUES ('', '0', '55', '51');
INSERT INTO product_categories VALUES ('', '0', '55', '52');
INSERT INTO product_categories VALUES ('', '0', '55', '19');
INSERT INTO product_categories VALUES ('', '0', '56', '3');
INSERT INTO product_categories VALUES ('', '0', '56', '49');
INSERT INTO product_categories VALUES ('', '0', '56', '50');
INSERT INTO product_categories VALUES ('', '0', '57', '1');
INSERT INTO product_categories VALUES ('', '0', '57', '35');
INSERT INTO product_categories VALUES ('', '0', '57', '36');
INSERT INTO product_categories VALUES ('', '0', '57', '9');
INSERT INTO product_categories VALUES ('', '0', '57', '10');
INSERT INTO product_categories VALUES ('', '0', '57', '11');
INSERT INTO product_categories VALUES ('', '0', '57', '67');
INSERT INTO product_categories VALUES ('', '0', '57', '13');
INSERT INTO product_categories VALUES ('', '0', '57', '16');
INSERT INTO product_categories VALUES ('', '0', '57', '58');
INSERT INTO product_categories VALUES ('', '0', '58', '1');
INSERT INTO product_categories VALUES ('', '0', '58', '29');
INSERT INTO product_categories VALUES ('', '0', '58', '31');
INSERT INTO product_categories VALUES ('', '0', '58', '9');
INSERT INTO product_categories VALUES ('', '0', '58', '16');
INSERT INTO product_categories VALUES ('', '0', '58', '58');

-- Category implications: the ultrabook product lines imply "Ultrabook".
INSERT INTO category_implications VALUES ('', '15', 'Ultrabook', '23');
INSERT INTO category_implications VALUES ('', '15', 'Ultrabook', '34');

-- Dictionary (laptop_adatbazis_forditasok): accessories and extra texts of the product names
-- and the category names of exported paths, in HU (unchanged), SK and CZ.
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '11 laptop kijelző', 'HU', '11 laptop kijelző');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '11 laptop kijelző', 'SK', 'Notebooky 11 palcov');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '11 laptop kijelző', 'CZ', 'Notebooky 11 palců');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '12 laptop kijelző', 'HU', '12 laptop kijelző');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '12 laptop kijelző', 'SK', 'Notebooky 12 palcov');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '12 laptop kijelző', 'CZ', 'Notebooky 12 palců');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '13 laptop kijelző', 'HU', '13 laptop kijelző');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '13 laptop kijelző', 'SK', 'Notebooky 13 palcov');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '13 laptop kijelző', 'CZ', 'Notebooky 13 palců');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '14 laptop kijelző', 'HU', '14 laptop kijelző');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '14 laptop kijelző', 'SK', 'Notebooky 14 palcov');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '14 laptop kijelző', 'CZ', 'Notebooky 14 palců');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '15 laptop kijelző', 'HU', '15 laptop kijelző');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '15 laptop kijelző', 'SK', 'Notebooky 15 palcov');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '15 laptop kijelző', 'CZ', 'Notebooky 15 palců');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '16 laptop kijelző', 'HU', '16 laptop kijelző');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '16 laptop kijelző', 'SK', 'Notebooky 16 palcov');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '16 laptop kijelző', 'CZ', 'Notebooky 16 palců');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '17 laptop kijelző', 'HU', '17 laptop kijelző');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '17 laptop kijelző', 'SK', 'Notebooky 17 palcov');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '17 laptop kijelző', 'CZ', 'Notebooky 17 palců');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '18 laptop kijelző', 'HU', '18 laptop kijelző');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '18 laptop kijelző', 'SK', 'Notebooky 18 palcov');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', '18 laptop kijelző', 'CZ', 'Notebooky 18 palců');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'AIO PC AKCIÓ', 'HU', 'AIO PC AKCIÓ');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'AIO PC AKCIÓ', 'SK', 'All-in-one PC AKCIA');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'AIO PC AKCIÓ', 'CZ', 'All-in-one PC AKCE');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Gamer laptop', 'HU', 'Gamer laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Gamer laptop', 'SK', 'Herný notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Gamer laptop', 'CZ', 'Herní notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop', 'HU', 'Laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop', 'SK', 'Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop', 'CZ', 'Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop AKCIÓ', 'HU', 'Laptop AKCIÓ');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop AKCIÓ', 'SK', 'Notebook AKCIA');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop AKCIÓ', 'CZ', 'Notebook AKCE');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop SSD-vel', 'HU', 'Laptop SSD-vel');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop SSD-vel', 'SK', 'Notebook s SSD');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop SSD-vel', 'CZ', 'Notebook s SSD');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop i3 processzorral', 'HU', 'Laptop i3 processzorral');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop i3 processzorral', 'SK', 'Notebook s procesorom i3');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop i3 processzorral', 'CZ', 'Notebook s procesorem i3');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop i5 processzorral', 'HU', 'Laptop i5 processzorral');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop i5 processzorral', 'SK', 'Notebook s procesorom i5');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop i5 processzorral', 'CZ', 'Notebook s procesorem i5');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop i7 processzorral', 'HU', 'Laptop i7 processzorral');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop i7 processzorral', 'SK', 'Notebook s procesorom i7');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop i7 processzorral', 'CZ', 'Notebook s procesorem i7');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop kijelző méret szerint', 'HU', 'Laptop kijelző méret szerint');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop kijelző méret szerint', 'SK', 'Notebooky podľa uhlopriečky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop kijelző méret szerint', 'CZ', 'Notebooky podle úhlopříčky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop olcsón', 'HU', 'Laptop olcsón');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop olcsón', 'SK', 'Lacné notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop olcsón', 'CZ', 'Levné notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop windows 7 rendszerrel', 'HU', 'Laptop windows 7 rendszerrel');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop windows 7 rendszerrel', 'SK', 'Notebook so systémom Windows 7');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop windows 7 rendszerrel', 'CZ', 'Notebook se systémem Windows 7');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop windows 8 rendszerrel', 'HU', 'Laptop windows 8 rendszerrel');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop windows 8 rendszerrel', 'SK', 'Notebook so systémom Windows 8');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Laptop windows 8 rendszerrel', 'CZ', 'Notebook se systémem Windows 8');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Minden egyben PC - AIO PC', 'HU', 'Minden egyben PC - AIO PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Minden egyben PC - AIO PC', 'SK', 'All-in-one PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Minden egyben PC - AIO PC', 'CZ', 'All-in-one PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Laptop', 'HU', 'Norvik Laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Laptop', 'SK', 'Norvik Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Laptop', 'CZ', 'Norvik Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Minden egyben PC - AIO PC', 'HU', 'Norvik Minden egyben PC - AIO PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Minden egyben PC - AIO PC', 'SK', 'Norvik All-in-one PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Minden egyben PC - AIO PC', 'CZ', 'Norvik All-in-one PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Tablet', 'HU', 'Norvik Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Tablet', 'SK', 'Norvik Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Tablet', 'CZ', 'Norvik Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Ultrabook', 'HU', 'Norvik Ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Ultrabook', 'SK', 'Norvik Ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik Ultrabook', 'CZ', 'Norvik Ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik érintõképernyős laptop', 'HU', 'Norvik érintõképernyős laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik érintõképernyős laptop', 'SK', 'Norvik notebook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik érintõképernyős laptop', 'CZ', 'Norvik notebook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik érintőképernyős ultrabook', 'HU', 'Norvik érintőképernyős ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik érintőképernyős ultrabook', 'SK', 'Norvik ultrabook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Norvik érintőképernyős ultrabook', 'CZ', 'Norvik ultrabook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Női laptopok', 'HU', 'Női laptopok');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Női laptopok', 'SK', 'Dámske notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Női laptopok', 'CZ', 'Dámské notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Laptop', 'HU', 'Ostrel Laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Laptop', 'SK', 'Ostrel Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Laptop', 'CZ', 'Ostrel Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Minden egyben PC - AIO PC', 'HU', 'Ostrel Minden egyben PC - AIO PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Minden egyben PC - AIO PC', 'SK', 'Ostrel All-in-one PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Minden egyben PC - AIO PC', 'CZ', 'Ostrel All-in-one PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Női laptopok', 'HU', 'Ostrel Női laptopok');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Női laptopok', 'SK', 'Ostrel Dámske notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Női laptopok', 'CZ', 'Ostrel Dámské notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Ultrabook', 'HU', 'Ostrel Ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Ultrabook', 'SK', 'Ostrel Ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel Ultrabook', 'CZ', 'Ostrel Ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel érintõképernyős laptop', 'HU', 'Ostrel érintõképernyős laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel érintõképernyős laptop', 'SK', 'Ostrel notebook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel érintõképernyős laptop', 'CZ', 'Ostrel notebook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel érintőképernyős ultrabook', 'HU', 'Ostrel érintőképernyős ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel érintőképernyős ultrabook', 'SK', 'Ostrel ultrabook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ostrel érintőképernyős ultrabook', 'CZ', 'Ostrel ultrabook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Laptop', 'HU', 'Quenar Laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Laptop', 'SK', 'Quenar Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Laptop', 'CZ', 'Quenar Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Minden egyben PC - AIO PC', 'HU', 'Quenar Minden egyben PC - AIO PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Minden egyben PC - AIO PC', 'SK', 'Quenar All-in-one PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Minden egyben PC - AIO PC', 'CZ', 'Quenar All-in-one PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Női laptopok', 'HU', 'Quenar Női laptopok');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Női laptopok', 'SK', 'Quenar Dámske notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Női laptopok', 'CZ', 'Quenar Dámské notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Tablet', 'HU', 'Quenar Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Tablet', 'SK', 'Quenar Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Quenar Tablet', 'CZ', 'Quenar Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tablet', 'HU', 'Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tablet', 'SK', 'Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tablet', 'CZ', 'Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tablet AKCIÓ', 'HU', 'Tablet AKCIÓ');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tablet AKCIÓ', 'SK', 'Tablet AKCIA');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tablet AKCIÓ', 'CZ', 'Tablet AKCE');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tablet billentyűzettel', 'HU', 'Tablet billentyűzettel');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tablet billentyűzettel', 'SK', 'Tablet s klávesnicou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tablet billentyűzettel', 'CZ', 'Tablet s klávesnicí');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Laptop', 'HU', 'Talvia Laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Laptop', 'SK', 'Talvia Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Laptop', 'CZ', 'Talvia Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Minden egyben PC - AIO PC', 'HU', 'Talvia Minden egyben PC - AIO PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Minden egyben PC - AIO PC', 'SK', 'Talvia All-in-one PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Minden egyben PC - AIO PC', 'CZ', 'Talvia All-in-one PC');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Női laptopok', 'HU', 'Talvia Női laptopok');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Női laptopok', 'SK', 'Talvia Dámske notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Női laptopok', 'CZ', 'Talvia Dámské notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Tablet', 'HU', 'Talvia Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Tablet', 'SK', 'Talvia Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Talvia Tablet', 'CZ', 'Talvia Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ultrabook', 'HU', 'Ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ultrabook', 'SK', 'Ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ultrabook', 'CZ', 'Ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska Laptop', 'HU', 'Vireska Laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska Laptop', 'SK', 'Vireska Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska Laptop', 'CZ', 'Vireska Notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska Női laptopok', 'HU', 'Vireska Női laptopok');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska Női laptopok', 'SK', 'Vireska Dámske notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska Női laptopok', 'CZ', 'Vireska Dámské notebooky');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska Tablet', 'HU', 'Vireska Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska Tablet', 'SK', 'Vireska Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska Tablet', 'CZ', 'Vireska Tablet');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska érintõképernyős laptop', 'HU', 'Vireska érintõképernyős laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska érintõképernyős laptop', 'SK', 'Vireska notebook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vireska érintõképernyős laptop', 'CZ', 'Vireska notebook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőképernyős laptop', 'HU', 'Érintőképernyős laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőképernyős laptop', 'SK', 'Notebook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőképernyős laptop', 'CZ', 'Notebook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőképernyős pc', 'HU', 'Érintőképernyős pc');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőképernyős pc', 'SK', 'PC s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőképernyős pc', 'CZ', 'PC s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőképernyős ultrabook', 'HU', 'Érintőképernyős ultrabook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőképernyős ultrabook', 'SK', 'Ultrabook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőképernyős ultrabook', 'CZ', 'Ultrabook s dotykovou obrazovkou');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Üzleti laptop', 'HU', 'Üzleti laptop');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Üzleti laptop', 'SK', 'Biznis notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Üzleti laptop', 'CZ', 'Firemní notebook');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ajándék táskával', 'HU', 'Ajándék táskával');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ajándék táskával', 'SK', 'S taškou zadarmo');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ajándék táskával', 'CZ', 'S taškou zdarma');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Bemutató darab', 'HU', 'Bemutató darab');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Bemutató darab', 'SK', 'Predvádzací kus');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Bemutató darab', 'CZ', 'Předváděcí kus');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Billentyűzet és egér', 'HU', 'Billentyűzet és egér');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Billentyűzet és egér', 'SK', 'Klávesnica a myš');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Billentyűzet és egér', 'CZ', 'Klávesnice a myš');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Limitált kiadás', 'HU', 'Limitált kiadás');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Limitált kiadás', 'SK', 'Limitovaná edícia');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Limitált kiadás', 'CZ', 'Limitovaná edice');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tok', 'HU', 'Tok');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tok', 'SK', 'Puzdro');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Tok', 'CZ', 'Pouzdro');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska', 'HU', 'Táska');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska', 'SK', 'Taška');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska', 'CZ', 'Taška');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska, Vezeték nélküli egér', 'HU', 'Táska, Vezeték nélküli egér');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska, Vezeték nélküli egér', 'SK', 'Taška, Bezdrôtová myš');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska, Vezeték nélküli egér', 'CZ', 'Taška, Bezdrátová myš');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska; Vezeték nélküli egér', 'HU', 'Táska; Vezeték nélküli egér');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska; Vezeték nélküli egér', 'SK', 'Taška; Bezdrôtová myš');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska; Vezeték nélküli egér', 'CZ', 'Taška; Bezdrátová myš');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vezeték nélküli egér', 'HU', 'Vezeték nélküli egér');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vezeték nélküli egér', 'SK', 'Bezdrôtová myš');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Vezeték nélküli egér', 'CZ', 'Bezdrátová myš');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőceruza', 'HU', 'Érintőceruza');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőceruza', 'SK', 'Dotykové pero');
INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Érintőceruza', 'CZ', 'Dotykové pero');

-- Blogs and their assignments (product_blogs: blog, kind, product, title copy).
INSERT INTO blogs VALUES ('', 'Hogyan válasszunk laptopot?', 'http://www.solventra.hu/blog/hogyan-valasszunk-laptopot', '<p>Processzor, kijelző, akkumulátor: mire figyeljünk vásárláskor.</p>', 'hu');
INSERT INTO blogs VALUES ('', 'SSD vagy merevlemez?', 'http://www.solventra.hu/blog/ssd-vagy-merevlemez', '<p>Gyorsabb rendszerindítás, csendesebb működés: az SSD előnyei.</p>', 'hu');
INSERT INTO blogs VALUES ('', 'Ako vybrať notebook', 'http://www.brenovia.sk/blog/ako-vybrat-notebook', '<p>Procesor, displej, batéria: na čo sa pozerať pri kúpe.</p>', 'sk');
INSERT INTO blogs VALUES ('', 'Jak vybrat tablet', 'http://www.calvetka.cz/blog/jak-vybrat-tablet', '<p>Android nebo Windows? Rady pro výběr tabletu.</p>', 'cz');
INSERT INTO product_blogs VALUES ('', '1', '0', '1', 'Hogyan válasszunk laptopot?');
INSERT INTO product_blogs VALUES ('', '2', '0', '1', 'SSD vagy merevlemez?');
INSERT INTO product_blogs VALUES ('', '3', '0', '1', 'Ako vybrať notebook');
INSERT INTO product_blogs VALUES ('', '2', '0', '7', 'SSD vagy merevlemez?');
INSERT INTO product_blogs VALUES ('', '2', '0', '3', 'SSD vagy merevlemez?');
INSERT INTO product_blogs VALUES ('', '4', '0', '39', 'Jak vybrat tablet');

-- Content modules of the Hungarian and the Slovak shop.
INSERT INTO modules_hu VALUES ('', 'top', 'Ingyenes kiszállítás', '1', '<p>Ingyenes kiszállítás az ország egész területén.</p>', '0', '1');
INSERT INTO modules_hu VALUES ('', 'bottom', 'Ajándék táska', '1', '<p>A laptop mellé ajándék táskát adunk.</p>', '0', '7');
INSERT INTO modules_hu VALUES ('', 'bottom', 'Garancia', '0', '<p>36 hónap gyártói garancia, háztól házig szervizzel.</p>', '0', '4');
INSERT INTO modules_sk VALUES ('', 'top', 'Doprava zadarmo', '1', '<p>Doprava zadarmo na celom Slovensku.</p>', '0', '1');
INSERT INTO modules_sk VALUES ('', 'bottom', 'Záruka', '0', '<p>Predĺžená záruka na 36 mesiacov.</p>', '0', '4');

-- Custom fields of the shops (title, name, cart attribute, items, values) and their assignments
-- (product_custom_fields: field, kind, name copy, product, site).
INSERT INTO custom_fields_hu VALUES ('', 'Garancia kiterjesztés', 'garancia_kiterjesztes', '1', 'Nincs|+1 év|+2 év', '0|9990|17990');
INSERT INTO custom_fields_hu VALUES ('', 'Office csomag', 'office_csomag', '1', 'Nincs|Office Otthoni verzió', '0|34990');
INSERT INTO custom_fields_hu VALUES ('', 'Szín', 'szin', '0', 'Fekete|Ezüst', '0|0');
INSERT INTO custom_fields_sk VALUES ('', 'Predĺžená záruka', 'predlzena_zaruka', '1', 'Nie|+1 rok|+2 roky', '0|29|49');
INSERT INTO custom_fields_cz VALUES ('', 'Prodloužená záruka', 'prodlouzena_zaruka', '1', 'Ne|+1 rok|+2 roky', '0|790|1290');
INSERT INTO product_custom_fields VALUES ('', '1', '0', 'garancia_kiterjesztes', '1', 'hu');
INSERT INTO product_custom_fields VALUES ('', '2', '0', 'office_csomag', '1', 'hu');
INSERT INTO product_custom_fields VALUES ('', '1', '0', 'garancia_kiterjesztes', '4', 'hu');
INSERT INTO product_custom_fields VALUES ('', '1', '0', 'predlzena_zaruka', '4', 'sk');
INSERT INTO product_custom_fields VALUES ('', '1', '0', 'prodlouzena_zaruka', '4', 'cz');
INSERT INTO product_custom_fields VALUES ('', '1', '0', 'garancia_kiterjesztes', '7', 'hu');

-- Site-specific extra properties (extra_jellemzo: site, text, kind, product).
INSERT INTO extra_jellemzo VALUES ('', 'hu', 'Magyar nyelvű billentyűzet, gyárilag', '0', '1');
INSERT INTO extra_jellemzo VALUES ('', 'sk', 'Slovenská klávesnica', '0', '1');
INSERT INTO extra_jellemzo VALUES ('', 'hu', 'Ajándék egérpad a készlet erejéig', '0', '7');
INSERT INTO extra_jellemzo VALUES ('', 'cz', 'Česká klávesnice', '0', '4');

-- Features (jellemzok: product, site, needs green image, needs red image, title, value).
INSERT INTO jellemzok VALUES ('', '7', 'all', '1', '0', 'Játékra optimalizált', 'Igen');
INSERT INTO jellemzok VALUES ('', '7', 'hu', '0', '0', 'Hűtés', 'Két ventilátoros');
INSERT INTO jellemzok VALUES ('', '1', 'none', '0', '1', 'Súly', '1.5 kg');

-- Exclusions by warehouse (warehouse id, site, manufacturer).
INSERT INTO exclusion_warehouse VALUES ('', '3', 'CZ', 'Quenar');
INSERT INTO exclusion_warehouse VALUES ('', '9', 'SK', 'Talvia');
INSERT INTO exclusion_warehouse VALUES ('', '15', 'HU', 'Ostrel');

