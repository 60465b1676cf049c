-- Texts of the application core.
INSERT INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('ERROR', '-9999', 'Error', 'The server''s reply could not be read. Please try again.', NULL);
