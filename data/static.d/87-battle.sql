-- Texts of the battle screen and its result panel, and the troop bubble's line on each troop type.
INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'BATTLE_HERO_STATE', 'Attack %d  Defence %d', NULL, NULL),
  ('UI', 'TEXT_EXPERIENCE', 'Experience', NULL, NULL),
  ('UI', 'TEXT_REPLAY', 'Replay', NULL, NULL);

UPDATE t_SDText SET desc2 = 'Foot soldiers who hold the line.' WHERE type = 'MTYPE' AND id IN ('1', '11', '111', '113');
UPDATE t_SDText SET desc2 = 'Shoots from behind the line.' WHERE type = 'MTYPE' AND id IN ('12', '112');
UPDATE t_SDText SET desc2 = 'Riders who strike fast.' WHERE type = 'MTYPE' AND id IN ('101', '102', '121');
