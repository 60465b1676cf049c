-- Rows for the hero widgets: the dismissal and recruiting texts, the skill icon frame, and the formation and
-- recruiting quests that lead the player through the formation editor.

INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'TEXT_IS_DISMISSAL', 'Dismiss this hero? A dismissed hero does not come back.', NULL, NULL),
  ('UI', 'TEXT_DISMISSAL', 'Dismiss', NULL, NULL),
  ('UI', 'TEXT_ADDITION_EXPENSE', 'Also needed', NULL, NULL),
  ('SQ_QUEST', '200060', 'Recruit spearmen', 'Put spearmen in a formation and recruit them.', 'Reward: 100 gold.'),
  ('SQ_STORY', '200060', 'Spears for the gate', 'Your captain asks for spearmen.', NULL),
  ('SQ_QUEST', '200063', 'Guard the rear', 'Place a troop in the back line of a formation.', 'Reward: 100 gold.'),
  ('SQ_STORY', '200063', 'The rear guard', 'Your captain worries about the rear.', NULL);

INSERT OR REPLACE INTO t_SDQuest (id, qtype, v0, v1, v2, v3) VALUES
  (200060, 60, 1, 11, 0, 0),
  (200063, 63, 1, 0, 0, 0);
