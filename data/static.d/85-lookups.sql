-- Texts and columns the client reads by name: the item tooltip's use button, and the second value of a
-- patrol's result text.
INSERT INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'TEXT_USE', 'Use', NULL, NULL);

ALTER TABLE t_SDPatrol ADD COLUMN V2 INTEGER;
UPDATE t_SDPatrol SET V2 = 1;
