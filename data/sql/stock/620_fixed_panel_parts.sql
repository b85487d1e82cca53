-- Part codes of the fixed-panel forms' cut lists: the 116 U-channel and the
-- 117 cap named by their designations, the buttress snap jamb, the snap and
-- corner posts, and the post connector sets (single and double) by post.
INSERT INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('PanelChannel', '', '116', 'KVJ 116 U-channel under or over a panel'),
    ('CapProfile', '', '117', 'KVJ 117 cap of a vertical panel edge'),
    ('SnapJamb', '', 'KVJ280', 'Snap jamb of a buttress step-over'),
    ('SnapPost', '90', 'KVJ281', '90-degree snap post'),
    ('SnapPost', '135', 'KVJ282', '135-degree snap post'),
    ('CornerPost', '90', 'KVJ283', '90-degree corner post'),
    ('CornerPost', '135', 'KVJ284', '135-degree corner post'),
    ('PostConnectors', '90 Single', 'KVK71', 'Connector set of one 90 post'),
    ('PostConnectors', '90 Double', 'KVK72', 'Connector sets of a 90 post, top and bottom'),
    ('PostConnectors', '135 Single', 'KVK73', 'Connector set of one 135 post'),
    ('PostConnectors', '135 Double', 'KVK74', 'Connector sets of a 135 post, top and bottom'),
    ('PostConnectors', 'ADJ Single', 'KVK75', 'Connector set of one adjustable post'),
    ('PostConnectors', 'ADJ Double', 'KVK76', 'Connector sets of an adjustable post, top and bottom');
