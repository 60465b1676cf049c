-- Texts of the way into the game.
INSERT INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'TEXT_TALPO_LOGIN_FAIL', 'Login failed', 'The messenger login failed. Please try again.', NULL);
