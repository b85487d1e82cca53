-- Part codes of the stand-alone, French and steam doors' own cut-list lines:
-- the French doors' meeting seal and H-channel seal, and the door adaptor
-- hardware (finish digit appended).
INSERT INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('MeetingSeal', '', 'KVS380', 'Meeting seal of French doors'),
    ('HChannel', '', 'KVS370', 'H-channel seal between French doors'),
    ('DoorAdaptorHardware', '', 'KVK80', 'Door adaptor hardware');
