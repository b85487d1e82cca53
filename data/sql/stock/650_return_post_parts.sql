-- Part codes of the return posts of the hinged forms: the full-height and
-- buttress posts, the post kits of both families, the heavy-header post
-- parts and the butt-glaze clip and corners.
INSERT INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('Post', '90', 'KVJ290', '90 post'),
    ('Post', '135', 'KVJ291', '135 post'),
    ('Post', 'Snap90', 'KVJ292', '90 snap post'),
    ('Post', 'Snap135', 'KVJ293', '135 snap post'),
    ('PostKit', '90', 'KVK190', '90 post kit'),
    ('PostKit', '135', 'KVK191', '135 post kit'),
    ('PostKit', 'ADJ', 'KVK192', 'ADJ post kit'),
    ('SecondPostKit', '90', 'KVK290', 'Second 90 kit'),
    ('SecondPostKit', '135', 'KVK291', 'Second 135 kit'),
    ('SecondPostKit', 'ADJ', 'KVK292', 'Second ADJ kit'),
    ('HeavyHeaderPost', '90', 'KVK390', 'Heavy-header 90 part'),
    ('HeavyHeaderPost', '135', 'KVK391', 'Heavy-header 135 part'),
    ('HeavyHeaderPost', 'ADJ', 'KVK392', 'Heavy-header ADJ part'),
    ('ButtGlazeClip', '', 'KVK410', 'Butt-glaze clip'),
    ('ButtGlazeCorner', '90', 'KVK420', 'Butt-glaze corner, 90 post'),
    ('ButtGlazeCorner', 'Other', 'KVK421', 'Butt-glaze corner, other angles'),
    ('SleeveOver', '90', 'KVH490', 'Sleeve-over part of the 90 post'),
    ('SleeveOver', '135', 'KVH491', 'Sleeve-over part of the 135 post'),
    ('SleeveOver', 'ADJ', 'KVH492', 'Sleeve-over part of the ADJ post'),
    ('NotchedPanel', '', 'KVK430', 'Notched-panel part');
