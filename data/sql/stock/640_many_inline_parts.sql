-- Panel fastenings of the doors with three or four inline panels (finish
-- digit appended). Other forms may carry the same roles, so a role already
-- in the table keeps its part.
INSERT OR IGNORE INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('PanelFastening', '', 'KVK81', 'Panel fastening'),
    ('SecondPanelFastening', '', 'KVK82', 'Second panel fastening');
