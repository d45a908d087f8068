-- The four German online retailers among the supplier warehouses, written as their web
-- domains (the names of the German entries of nagyraktarak). Suppliers whose name contains
-- one of them are priced with the 'DE' profit margins.
SET NAMES utf8mb4;
SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION';

INSERT INTO german_retailers VALUES ('', 'cyberport.de');
INSERT INTO german_retailers VALUES ('', 'notebooksbilliger.de');
INSERT INTO german_retailers VALUES ('', 'rechnerhaus.de');
INSERT INTO german_retailers VALUES ('', 'mobilwerk.de');
