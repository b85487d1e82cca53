-- Saved quotes: one SavedUnits row per quote of any of the six programs,
-- plus the quote-number seed in IDcontrol.
--
-- Columns keep the order in which the quote browser's rebuild creates them;
-- readers address them by name. Text columns have fixed widths: a value
-- longer than its column is refused, and no row is written. Readers trim
-- what they read. The nullable text columns default to '0'.
-- Entered is the save date as the writers format it ("mm/dd/yyyy"); compare
-- it after reading it as a date, not as text in SQL.
CREATE TABLE SavedUnits (
    ID CHAR(5) NOT NULL PRIMARY KEY CHECK (length(ID) BETWEEN 1 AND 5),
    Form CHAR(10) NOT NULL CHECK (length(Form) BETWEEN 1 AND 10),
    [User] CHAR(10) DEFAULT '0' CHECK (length([User]) <= 10),
    Contact CHAR(10) DEFAULT '0' CHECK (length(Contact) <= 10),
    Customer CHAR(7) DEFAULT '0' CHECK (length(Customer) <= 7),
    FormDesc CHAR(80) DEFAULT '0' CHECK (length(FormDesc) <= 80),
    CustomerN CHAR(30) DEFAULT '0' CHECK (length(CustomerN) <= 30),
    Factor CHAR(15) DEFAULT '0' CHECK (length(Factor) <= 15),
    City CHAR(25) DEFAULT '0' CHECK (length(City) <= 25),
    State CHAR(2) DEFAULT '0' CHECK (length(State) <= 2),
    Due CHAR(10) DEFAULT '0' CHECK (length(Due) <= 10),
    Entered DATETIME NOT NULL,
    Part CHAR(10) DEFAULT '0' CHECK (length(Part) <= 10),
    [Order] CHAR(10) DEFAULT '0' CHECK (length([Order]) <= 10),
    Ship CHAR(10) DEFAULT '0' CHECK (length(Ship) <= 10),
    StrComment CHAR(50) DEFAULT '0' CHECK (length(StrComment) <= 50),
    QtAddress CHAR(30) DEFAULT '0' CHECK (length(QtAddress) <= 30),
    XmlRef CHAR(250) DEFAULT '0' CHECK (length(XmlRef) <= 250)
);

-- The ID of the first row is where a fresh quote counter starts.
CREATE TABLE IDcontrol (
    ID CHAR(5) NOT NULL PRIMARY KEY CHECK (length(ID) BETWEEN 1 AND 5)
);

INSERT INTO IDcontrol (ID) VALUES ('10000');
