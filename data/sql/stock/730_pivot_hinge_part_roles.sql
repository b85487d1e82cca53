-- Axlara orders the hinged door's hardware beside its pivots: Swingara's
-- roles but the hinges, and the open-front beveled glass-to-glass clamps
-- its rules list by the GTG option.
INSERT INTO TvnPartRoles (Program, Role, Part)
    SELECT 'Axlara', Role, Part FROM TvnPartRoles
    WHERE Program = 'Swingara' AND Role NOT LIKE '%hinge%';
INSERT INTO TvnPartRoles (Program, Role, Part) VALUES
    ('Axlara', 'Glass clamp open beveled 180', 'TVC380'),
    ('Axlara', 'Glass clamp open beveled 90', 'TVC390'),
    ('Axlara', 'Glass clamp open beveled 135', 'TVC335');
