-- Recipient addresses remembered by the e-mail step, read whole at start-up.
CREATE TABLE [E-Mail] (
    [email addresses] VARCHAR(255)
);
