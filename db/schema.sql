-- Vornelda database schema.
--
-- Every table starts with an integer auto-increment key. Rows are inserted with
-- positional "INSERT INTO <table> VALUES (...)" statements that pass '' for the key,
-- so the column order below is binding. The connection's session sql_mode is not
-- strict, so '' in the key asks the server for the next key.
-- Flags are '0' and '1'; product kind columns (*product_type_id) are always '0'.
-- Product ids in companion tables are stored as text, as every statement writes them.
-- Text is utf8mb4.
--
-- Settled open points:
--  * extra_jellemzok is a table of its own with the columns of extra_jellemzo. Only the
--    record delete commands and the count of assigned extra properties use this name;
--    nothing writes it, so it stays empty and the count reads 0.
--  * modules (no site suffix) is a table of its own with the columns of modules_hu;
--    only the clone, delete and count routines use it.
--  * custom_fields_hu, custom_fields_sk, custom_fields_cz are one table per shop with
--    the same columns.
--  * modules_hu, modules_sk, modules_cz are one table per shop with the same columns.
--  * jellemzok: the two image-flag columns are jell_need_image_green ("Need Image (GREEN)")
--    and jell_need_image_red ("Need Image (RED)"). Rows are maintained outside the program.
--  * nagyraktarak: the third and fourth columns are felhasznalo (the warehouse's user
--    name) and jelszo (its password), shown as FELHASZNALO and JELSZO.
--  * The tables that make a product (laptop_adatbazis, fix_arak, product_valuta,
--    product_raktaron, product_categories) keep their earlier rows: they are system-versioned,
--    with the period columns invisible, so SELECT * and positional INSERTs see the columns
--    listed here only. Such a table can't be emptied with TRUNCATE: DELETE inside a
--    transaction empties it. An older database is upgraded in place when the program or the
--    command line tool connects.

SET NAMES utf8mb4;

CREATE TABLE IF NOT EXISTS laptop_adatbazis (
  id INT NOT NULL AUTO_INCREMENT,
  sorszam VARCHAR(64) NOT NULL DEFAULT '',
  nagyraktar VARCHAR(255) NOT NULL DEFAULT '',
  beszerzesi_link TEXT,
  gyarto VARCHAR(255) NOT NULL DEFAULT '',
  product_number VARCHAR(255) NOT NULL DEFAULT '',
  tipusmegnevezes TEXT,
  nev TEXT,
  tipus TEXT,
  processzor TEXT,
  kijelzo TEXT,
  memoria TEXT,
  merevlemez TEXT,
  grafikus_kartya TEXT,
  optikai_meghajto TEXT,
  wifi TEXT,
  usb TEXT,
  kartyaolvaso TEXT,
  hdmi TEXT,
  vga TEXT,
  webkamera TEXT,
  esata TEXT,
  express_card TEXT,
  bluetooth TEXT,
  lan TEXT,
  tv TEXT,
  `3g` TEXT,
  ujjlenyomat_olvaso TEXT,
  kulonlegessegek TEXT,
  kiegeszitok TEXT,
  akkumulator TEXT,
  operacios_rendszer TEXT,
  garancia TEXT,
  status TEXT,
  netto_darabar VARCHAR(64) NOT NULL DEFAULT '',
  uj_netto_darabar VARCHAR(64) NOT NULL DEFAULT '',
  tobbletnyeresegek VARCHAR(255) NOT NULL DEFAULT '',
  kedvezmenyek VARCHAR(255) NOT NULL DEFAULT '',
  published TINYINT(1) NOT NULL DEFAULT 0,
  special TINYINT(1) NOT NULL DEFAULT 0,
  billentyuzet TEXT,
  extra_mezo TEXT,
  PRIMARY KEY (id),
  KEY idx_sorszam (sorszam),
  KEY idx_product_number (product_number)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 WITH SYSTEM VERSIONING;

CREATE TABLE IF NOT EXISTS fix_arak (
  fix_id INT NOT NULL AUTO_INCREMENT,
  fix_product_id VARCHAR(32) NOT NULL DEFAULT '',
  fix_product_type_id VARCHAR(8) NOT NULL DEFAULT '0',
  fix_ar_hu VARCHAR(64) NOT NULL DEFAULT '',
  fix_ar_sk VARCHAR(64) NOT NULL DEFAULT '',
  fix_ar_cz VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (fix_id),
  KEY idx_product (fix_product_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 WITH SYSTEM VERSIONING;

CREATE TABLE IF NOT EXISTS product_valuta (
  prod_val_id INT NOT NULL AUTO_INCREMENT,
  prod_val_product_type_id VARCHAR(8) NOT NULL DEFAULT '0',
  prod_val_product_id VARCHAR(32) NOT NULL DEFAULT '',
  prod_val_valuta VARCHAR(16) NOT NULL DEFAULT '',
  PRIMARY KEY (prod_val_id),
  KEY idx_product (prod_val_product_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 WITH SYSTEM VERSIONING;

CREATE TABLE IF NOT EXISTS product_raktaron (
  prod_rak_id INT NOT NULL AUTO_INCREMENT,
  prod_rak_product_type_id VARCHAR(8) NOT NULL DEFAULT '0',
  prod_rak_product_id VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (prod_rak_id),
  KEY idx_product (prod_rak_product_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 WITH SYSTEM VERSIONING;

CREATE TABLE IF NOT EXISTS a_betu (
  a_id INT NOT NULL AUTO_INCREMENT,
  a_product_id VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (a_id),
  KEY idx_product (a_product_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS b_betu (
  a_id INT NOT NULL AUTO_INCREMENT,
  a_product_id VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (a_id),
  KEY idx_product (a_product_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS categories (
  cat_id INT NOT NULL AUTO_INCREMENT,
  cat_category_name VARCHAR(255) NOT NULL DEFAULT '',
  cat_category_level VARCHAR(8) NOT NULL DEFAULT '0',
  cat_category_parent_id VARCHAR(32) NOT NULL DEFAULT '-1',
  PRIMARY KEY (cat_id),
  KEY idx_name_level (cat_category_name, cat_category_level),
  KEY idx_parent (cat_category_parent_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS product_categories (
  prod_cat_id INT NOT NULL AUTO_INCREMENT,
  prod_cat_type_id VARCHAR(8) NOT NULL DEFAULT '0',
  prod_cat_product_id VARCHAR(32) NOT NULL DEFAULT '',
  prod_cat_category_id VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (prod_cat_id),
  KEY idx_product (prod_cat_product_id),
  KEY idx_category (prod_cat_category_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 WITH SYSTEM VERSIONING;

CREATE TABLE IF NOT EXISTS category_implications (
  impl_id INT NOT NULL AUTO_INCREMENT,
  impl_parent_category_id VARCHAR(32) NOT NULL DEFAULT '',
  impl_parent_category_name VARCHAR(255) NOT NULL DEFAULT '',
  impl_child_category_id VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (impl_id),
  KEY idx_parent (impl_parent_category_id),
  KEY idx_child (impl_child_category_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS laptop_adatbazis_forditasok (
  id INT NOT NULL AUTO_INCREMENT,
  szocikk TEXT,
  language VARCHAR(16) NOT NULL DEFAULT '',
  forditas TEXT,
  PRIMARY KEY (id),
  KEY idx_phrase (szocikk(191), language)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS exchange_rates (
  er_id INT NOT NULL AUTO_INCREMENT,
  er_from VARCHAR(16) NOT NULL DEFAULT '',
  er_to VARCHAR(16) NOT NULL DEFAULT '',
  er_value VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (er_id),
  KEY idx_pair (er_from, er_to)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS taxes (
  tax_id INT NOT NULL AUTO_INCREMENT,
  tax_country VARCHAR(16) NOT NULL DEFAULT '',
  tax_value VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (tax_id),
  KEY idx_country (tax_country)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS profit_margins (
  profit_id INT NOT NULL AUTO_INCREMENT,
  profit_from VARCHAR(64) NOT NULL DEFAULT '',
  profit_to VARCHAR(64) NOT NULL DEFAULT '',
  profit_value VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (profit_id),
  KEY idx_pair (profit_from, profit_to)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS extra_jellemzo (
  ex_id INT NOT NULL AUTO_INCREMENT,
  ex_site VARCHAR(8) NOT NULL DEFAULT '',
  ex_text MEDIUMTEXT,
  ex_product_type_id VARCHAR(8) NOT NULL DEFAULT '0',
  ex_product_id VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (ex_id),
  KEY idx_product (ex_product_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS extra_jellemzok (
  ex_id INT NOT NULL AUTO_INCREMENT,
  ex_site VARCHAR(8) NOT NULL DEFAULT '',
  ex_text MEDIUMTEXT,
  ex_product_type_id VARCHAR(8) NOT NULL DEFAULT '0',
  ex_product_id VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (ex_id),
  KEY idx_product (ex_product_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS modules (
  mod_id INT NOT NULL AUTO_INCREMENT,
  mod_position VARCHAR(64) NOT NULL DEFAULT '',
  mod_box_caption TEXT,
  mod_box_caption_visible TINYINT(1) NOT NULL DEFAULT 0,
  mod_text MEDIUMTEXT,
  mod_product_type_id VARCHAR(8) NOT NULL DEFAULT '0',
  mod_product_id VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (mod_id),
  KEY idx_product (mod_product_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS modules_hu LIKE modules;
CREATE TABLE IF NOT EXISTS modules_sk LIKE modules;
CREATE TABLE IF NOT EXISTS modules_cz LIKE modules;

CREATE TABLE IF NOT EXISTS blogs (
  blog_id INT NOT NULL AUTO_INCREMENT,
  blog_title TEXT,
  blog_url TEXT,
  blog_text MEDIUMTEXT,
  blog_site VARCHAR(8) NOT NULL DEFAULT '',
  PRIMARY KEY (blog_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS product_blogs (
  prod_blog_id INT NOT NULL AUTO_INCREMENT,
  prod_blog_blog_id VARCHAR(32) NOT NULL DEFAULT '',
  prod_blog_product_type_id VARCHAR(8) NOT NULL DEFAULT '0',
  prod_blog_product_id VARCHAR(32) NOT NULL DEFAULT '',
  prod_blog_title TEXT,
  PRIMARY KEY (prod_blog_id),
  KEY idx_product (prod_blog_product_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS custom_fields_hu (
  cf_id INT NOT NULL AUTO_INCREMENT,
  cf_title TEXT,
  cf_name VARCHAR(255) NOT NULL DEFAULT '',
  cf_cart_atribute VARCHAR(8) NOT NULL DEFAULT '0',
  cf_items TEXT,
  cf_values TEXT,
  PRIMARY KEY (cf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS custom_fields_sk LIKE custom_fields_hu;
CREATE TABLE IF NOT EXISTS custom_fields_cz LIKE custom_fields_hu;

CREATE TABLE IF NOT EXISTS product_custom_fields (
  pcf_id INT NOT NULL AUTO_INCREMENT,
  pcf_cf_id VARCHAR(32) NOT NULL DEFAULT '',
  pcf_product_type_id VARCHAR(8) NOT NULL DEFAULT '0',
  pcf_name VARCHAR(255) NOT NULL DEFAULT '',
  pcf_product_id VARCHAR(32) NOT NULL DEFAULT '',
  pcf_site VARCHAR(8) NOT NULL DEFAULT '',
  PRIMARY KEY (pcf_id),
  KEY idx_product (pcf_product_id, pcf_site)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS jellemzok (
  jell_id INT NOT NULL AUTO_INCREMENT,
  jell_gep_id VARCHAR(32) NOT NULL DEFAULT '',
  jell_site VARCHAR(8) NOT NULL DEFAULT 'all',
  jell_need_image_green VARCHAR(8) NOT NULL DEFAULT '0',
  jell_need_image_red VARCHAR(8) NOT NULL DEFAULT '0',
  jell_title TEXT,
  jell_value TEXT,
  PRIMARY KEY (jell_id),
  KEY idx_product (jell_gep_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS nagyraktarak (
  id INT NOT NULL AUTO_INCREMENT,
  megnevezes VARCHAR(255) NOT NULL DEFAULT '',
  felhasznalo VARCHAR(255) NOT NULL DEFAULT '',
  jelszo VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS exclusion_warehouse (
  ex_wh_id INT NOT NULL AUTO_INCREMENT,
  ex_wh_wh_id VARCHAR(32) NOT NULL DEFAULT '',
  ex_wh_site VARCHAR(8) NOT NULL DEFAULT '',
  ex_wh_manufacturer VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ex_wh_id),
  KEY idx_wh (ex_wh_wh_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS fieldnames (
  id INT NOT NULL AUTO_INCREMENT,
  fieldname VARCHAR(255) NOT NULL DEFAULT '',
  realname VARCHAR(255) NOT NULL DEFAULT '',
  width INT NOT NULL DEFAULT 10,
  visible TINYINT(1) NOT NULL DEFAULT 1,
  PRIMARY KEY (id),
  KEY idx_fieldname (fieldname)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Configuration of the price calculation: the German online retailers among the suppliers,
-- written as their web domains. A supplier (laptop_adatbazis.nagyraktar) whose name contains
-- one of them, ignoring case, is a German supplier: its profit margins are those of
-- profit_from 'DE'. This test comes after the Slovak and Hungarian supplier names and wins
-- over them. Every row counts; a blank gr_domain is ignored.
CREATE TABLE IF NOT EXISTS german_retailers (
  gr_id INT NOT NULL AUTO_INCREMENT,
  gr_domain VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (gr_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Keywords that recognise a supplier's warehouse in the supplier text of an imported
-- product (tested in nk_id order, ignoring letter case; the last match wins). A match gives
-- nk_nev + "|" + nk_nagyraktar_id, the id of the warehouse in nagyraktarak.
CREATE TABLE IF NOT EXISTS nagyraktar_kulcsszavak (
  nk_id INT NOT NULL AUTO_INCREMENT,
  nk_kulcsszo VARCHAR(255) NOT NULL DEFAULT '',
  nk_nev VARCHAR(255) NOT NULL DEFAULT '',
  nk_nagyraktar_id VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (nk_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The warehouse keywords of the import, in their test order. The plain names and the ids
-- are fixed; the web addresses used as keywords and the web names used as values are this
-- installation's and may be changed in the table. Added only to an empty table, so creating
-- the missing tables again never duplicates or overwrites a list kept in the database.
INSERT INTO nagyraktar_kulcsszavak (nk_kulcsszo, nk_nev, nk_nagyraktar_id)
SELECT k.kulcsszo, k.nev, k.raktar FROM (
            SELECT 1 AS n, 'agem' AS kulcsszo, 'agem.sk' AS nev, '1' AS raktar
  UNION ALL SELECT 2, 'notebooksbilliger', 'notebooksbilliger.de', '12'
  UNION ALL SELECT 3, 'rechnerhaus.de', 'rechnerhaus.de', '13'
  UNION ALL SELECT 4, 'cyberport', 'cyberport.de', '11'
  UNION ALL SELECT 5, 'edsystem', 'ED System', '2'
  UNION ALL SELECT 6, 'alza.sk', 'Alza', '15'
  UNION ALL SELECT 7, 'asbis.sk', 'Asbis', '5'
  UNION ALL SELECT 8, 'atcomp.sk', 'ATC', '3'
  UNION ALL SELECT 9, 'chs.hu', 'CHS', '9'
  UNION ALL SELECT 10, 'mobilwerk.de', 'mobilwerk.de', '14'
  UNION ALL SELECT 11, 'datacomp.sk', 'DataComp', '4'
  UNION ALL SELECT 12, 'expert.hu', 'Expert', '8'
  UNION ALL SELECT 13, 'hrp.hu', 'HRP', '6'
  UNION ALL SELECT 14, 'ramiris', 'Ramiris', '7'
) AS k
WHERE NOT EXISTS (SELECT 1 FROM nagyraktar_kulcsszavak)
ORDER BY k.n;
