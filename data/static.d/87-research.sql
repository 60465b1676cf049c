-- The Academy's research screens and the Training Ground's trainings: their texts, the specialization
-- tree's nodes (texts for ids 100 to 129, three levels of the 14 nodes of every race), a research of five requirement kinds and
-- the specialization-reset scroll.

INSERT INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'TEXT_RESEARCH', 'Research', NULL, NULL),
  ('UI', 'TEXT_SPECIALIZ', 'Specialize', NULL, NULL),
  ('UI', 'TEXT_TRAINING', 'Train', NULL, NULL),
  ('UI', 'RESEARCH_UPGRADE_DESC', 'What the next level brings.', NULL, NULL),
  ('UI', 'RESEARCH_CONDITION_DESC', 'What the next level needs.', NULL, NULL),
  ('UI', 'SPECIALIZATION_NOTE_DESC', 'Choose one specialization per tier, following the branches. Tap a chosen node again to raise it.', NULL, NULL),
  ('UI', 'SPECIALIZATION_RESET_DESC', 'Reset every specialization for one reset scroll? You hold {0}.', NULL, NULL),
  ('ITEM', '20501', 'Reset Scroll', 'Reset Scroll.', 'Resets the specialization tree.'),
  ('RSCH', '6', 'Siegecraft', 'Study siege engines.', 'Siegecraft: +{0}%');

INSERT INTO t_SDItem (id, type, grade, lv, img, effect1, effect2, effect3, sellprice) VALUES
  (20501, 10, 3, 1, 20501, NULL, NULL, NULL, 0);

-- Siegecraft's first level asks for one of every requirement kind and one the client does not list.
INSERT INTO t_SDResearch (raceid, id, lv, reqtype0, reqid0, reqvalue0, reqtype1, reqid1, reqvalue1, reqtype2, reqid2, reqvalue2, reqtype3, reqid3, reqvalue3, reqtype4, reqid4, reqvalue4, efvalue1) VALUES
  (0, 6, 1, 0, 11, 2, 1, 1, 1, 2, 3001, 3, 3, 0, 5, 9, 0, 0, 0.05),
  (1, 6, 1, 0, 11, 2, 1, 1, 1, 2, 3001, 3, 3, 0, 5, 9, 0, 0, 0.05),
  (2, 6, 1, 0, 11, 2, 1, 1, 1, 2, 3001, 3, 3, 0, 5, 9, 0, 0, 0.05);

-- The specializations of the tree, by id.
WITH node(id, name) AS (VALUES
    (100, 'Fortification'), (101, 'Siege Defence'), (102, 'Field Craft'), (103, 'Drill Mastery'),
    (104, 'Supply Lines'), (105, 'Forged Arms'), (106, 'Horse Breeding'), (107, 'Caravan Routes'),
    (108, 'Tax Reform'), (109, 'Iron Discipline'), (110, 'War Banners'), (111, 'Trade Guilds'),
    (112, 'Harbour Rights'), (113, 'Desert Riders'), (114, 'Scholarship'), (115, 'Holy Law'),
    (116, 'Stonework'), (117, 'Granaries'), (118, 'Bowyery'), (119, 'Silk Roads'), (120, 'Imperial Exams'),
    (121, 'Great Wall'), (122, 'Crusader Vows'), (123, 'Spice Markets'), (124, 'Rice Terraces'),
    (125, 'Gunpowder'), (126, 'Jade Seals'), (127, 'Porcelain'), (128, 'Tea Trade'), (129, 'Iron Ships'))
INSERT INTO t_SDText (type, id, name, desc1, desc2)
  SELECT 'RSCH', CAST(id AS TEXT), name, name || ' of the tree.', name || ': +{0}%'
  FROM node;

-- The specialization tree: node, its ids for races 0, 1 and 2, and the nodes of which one must be raised first.
-- Every node's level n asks for the Academy at level n and, as its alternatives, level 1 of one of those
-- nodes. The ids the race's tree does not use have texts only.
WITH tree(node, r0, r1, r2, pre0, pre1) AS (VALUES
    (1, 108, 111, 124, NULL, NULL), (2, 122, 115, 125, NULL, NULL), (3, 102, 102, 102, NULL, NULL),
    (4, 103, 103, 103, NULL, NULL), (5, 104, 104, 104, 1, 2), (6, 116, 123, 120, 3, 4),
    (7, 106, 106, 106, 3, 4), (8, 105, 118, 127, 5, NULL), (9, 114, 112, 119, 5, NULL),
    (10, 117, 107, 126, 6, 7), (11, 100, 100, 100, 8, 9), (12, 101, 101, 101, 8, 9),
    (13, 109, 113, 128, 10, NULL), (14, 110, 121, 129, 10, NULL)),
  race(raceid) AS (VALUES (0), (1), (2)),
  level(lv) AS (VALUES (1), (2), (3)),
  ids AS (SELECT node, raceid, CASE raceid WHEN 0 THEN r0 WHEN 1 THEN r1 ELSE r2 END AS id, pre0, pre1
          FROM tree, race)
INSERT INTO t_SDResearch (raceid, id, lv, reqtype0, reqid0, reqvalue0, opttype0, optid0, optvalue0, opttype1, optid1, optvalue1, efvalue1)
  SELECT i.raceid, i.id, lv, 0, 11, lv,
         CASE WHEN p0.id IS NULL THEN NULL ELSE 1 END, p0.id, CASE WHEN p0.id IS NULL THEN NULL ELSE 1 END,
         CASE WHEN p1.id IS NULL THEN NULL ELSE 1 END, p1.id, CASE WHEN p1.id IS NULL THEN NULL ELSE 1 END,
         0.02 * lv
  FROM ids i CROSS JOIN level
  LEFT JOIN ids p0 ON p0.node = i.pre0 AND p0.raceid = i.raceid
  LEFT JOIN ids p1 ON p1.node = i.pre1 AND p1.raceid = i.raceid;

INSERT INTO t_SDResearchInfo (id, catid, raceid) VALUES (6, 2, 255);

INSERT INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'TEXT_MAX_LEVEL', 'The highest level is reached.', NULL, NULL);

-- Shield Drill's fourth level asks for an item.
INSERT INTO t_SDTraining (id, lv, reqtype0, reqid0, reqvalue0, efvalue1) VALUES
  (0, 4, 2, 3001, 2, 0.2);
