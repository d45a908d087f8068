-- Warehouse recognition keywords of the import, in test order.
INSERT INTO nagyraktar_kulcsszavak VALUES
  ('', 'agem', 'Agem.sk', '1'),
  ('', 'notebooksbilliger', 'Notebooksbilliger.de', '12'),
  ('', 'computeruniverse.net', 'Computeruniverse.net', '13'),
  ('', 'cyberport', 'Cyberport.de', '11'),
  ('', 'edsystem', 'ED System', '2'),
  ('', 'alza.sk', 'Alza', '15'),
  ('', 'asbis.sk', 'Asbis', '5'),
  ('', 'atcomp.sk', 'ATC', '3'),
  ('', 'chs.hu', 'CHS', '9'),
  ('', 'mindfactory.de', 'Mindfactory.de', '14'),
  ('', 'datacomp.sk', 'DataComp', '4'),
  ('', 'expert.hu', 'Expert', '8'),
  ('', 'hrp.hu', 'HRP', '6'),
  ('', 'ramiris', 'Ramiris', '7');
