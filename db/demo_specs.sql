-- Warehouse recognition keywords of the import, in test order. The names and ids are those
-- of the warehouses in nagyraktarak.
INSERT INTO nagyraktar_kulcsszavak VALUES
  ('', 'agem', 'agem.sk', '1'),
  ('', 'notebooksbilliger', 'notebooksbilliger.de', '12'),
  ('', 'rechnerhaus.de', 'rechnerhaus.de', '13'),
  ('', 'cyberport', 'cyberport.de', '11'),
  ('', 'edsystem', 'ED System', '2'),
  ('', 'alza.sk', 'Alza', '15'),
  ('', 'asbis.sk', 'Asbis', '5'),
  ('', 'atcomp.sk', 'ATC', '3'),
  ('', 'chs.hu', 'CHS', '9'),
  ('', 'mobilwerk.de', 'mobilwerk.de', '14'),
  ('', 'datacomp.sk', 'DataComp', '4'),
  ('', 'expert.hu', 'Expert', '8'),
  ('', 'hrp.hu', 'HRP', '6'),
  ('', 'ramiris', 'Ramiris', '7');
