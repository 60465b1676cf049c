-- Items of the equipment, enchanting, elixir, composition, decomposition, elixir making and alchemy screens:
-- their texts, the elixir families that enchanting leaves on an item, the recipe scrolls and their recipes.
INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'TEXT_NOT_HERO', 'No hero', NULL, NULL),
  ('TOOLTIP', 'EFFECT', 'Effect', NULL, NULL),
  ('UI', 'HEROITEM_SELL_DESC', 'Sell the item for gold', NULL, NULL),
  ('UI', 'TEXT_LABORATORY_LOWLEVEL', 'Raise the Distillery to enchant further.', NULL, NULL),
  ('UI', 'TEXT_ENCHANT_MAX', 'The item carries the highest enchantment.', NULL, NULL),
  ('UI', 'TEXT_USE_EQUIPMENT', 'Equipment', NULL, NULL),
  ('UI', 'TEXT_USE_ENCHANT', 'Elixir', NULL, NULL),
  ('UI', 'ELIXIR_INVENTORI_EQUIPMENT_DESC', 'Choose the equipment below.', NULL, NULL),
  ('UI', 'ELIXIR_INVENTORI_ENCHANT_DESC', 'Choose the elixir below.', NULL, NULL),
  ('UI', 'TEXT_LOW_BUILDING_LV', 'Building level', 'Raise the {0} to use this elixir.', NULL),
  ('UI', 'TEXT_ELIXIRUSE_LOWLEVEL', 'The item carries a stronger elixir.', NULL, NULL),
  ('UI', 'TEXT_ELIXIRUSE_SAMELEVEL', 'The item already carries this elixir.', NULL, NULL),
  ('UI', 'COMPOSITION_NEED_ITEM', 'Materials needed', NULL, NULL),
  ('UI', 'TEXT_DECOMPOSITION_EQUIPMENT', 'Equipment', NULL, NULL),
  ('UI', 'TEXT_DECOMPOSITION_CHOICE', 'Choose an item below.', NULL, NULL),
  ('UI', 'TEXT_DECOMPOSITION_EFFECT', 'Decomposition', NULL, NULL),
  ('UI', 'TEXT_DECOMPOSITION_LOWLEVEL', 'Raise the Blacksmith to decompose this elixir.', NULL, NULL),
  ('UI', 'NO_SCROLL', 'You hold no recipe scroll.', NULL, NULL),
  ('UI', 'ALCHEMIZE_DESC', 'An experiment may yield an item, or nothing.', NULL, NULL),
  ('DESC', 'DECOMPOSE', 'Decompose', 'Decomposing an item may give an elixir, a material, or nothing.', NULL),
  ('TITLE', 'HEROITEM', 'Equipment', NULL, NULL),
  ('TITLE', 'ALCHEMY_ENCHANT', 'Elixir', NULL, NULL),
  ('TITLE', 'ALCHEMY_ELIXIR', 'Elixir making', NULL, NULL),
  ('TITLE', 'COMPOSE', 'Composition', NULL, NULL),
  ('TITLE', 'DECOMPOSE', 'Decomposition', NULL, NULL),
  ('BUTTON', 'ALCHEMY_EXPERIMENT', 'Alchemy', 'Spend resources on an experiment of alchemy.', NULL),
  ('ITEM', '8001', 'Recipe: Elixir of Fury', 'Brews an elixir of fury.', NULL),
  ('ITEM', '8002', 'Recipe: Elixir of Ward', 'Brews an elixir of ward.', NULL),
  ('ITEM', '8101', 'Elixir of Fury I', 'Attack elixir of level 1.', NULL),
  ('ITEM', '8102', 'Elixir of Fury II', 'Attack elixir of level 2.', NULL),
  ('ITEM', '8103', 'Elixir of Fury III', 'Attack elixir of level 3.', NULL),
  ('ITEM', '8104', 'Elixir of Fury IV', 'Attack elixir of level 4.', NULL),
  ('ITEM', '8105', 'Elixir of Fury V', 'Attack elixir of level 5.', NULL),
  ('ITEM', '8301', 'Elixir of Ward I', 'Defence elixir of level 1.', NULL),
  ('ITEM', '8302', 'Elixir of Ward II', 'Defence elixir of level 2.', NULL),
  ('ITEM', '8303', 'Elixir of Ward III', 'Defence elixir of level 3.', NULL),
  ('ITEM', '8304', 'Elixir of Ward IV', 'Defence elixir of level 4.', NULL),
  ('ITEM', '8305', 'Elixir of Ward V', 'Defence elixir of level 5.', NULL);

INSERT OR REPLACE INTO t_SDItem (id, type, grade, lv, img, effect1, effect2, effect3, sellprice) VALUES
  (8001, 101, 2, 1, 4001, NULL, NULL, NULL, 15),
  (8002, 101, 2, 1, 4001, NULL, NULL, NULL, 15),
  (8101, 102, 2, 1, 5001, 101, NULL, NULL, 40),
  (8102, 102, 2, 2, 5001, 102, NULL, NULL, 60),
  (8103, 102, 3, 3, 5001, 103, NULL, NULL, 80),
  (8104, 102, 3, 4, 5001, 104, NULL, NULL, 100),
  (8105, 102, 4, 5, 5001, 105, NULL, NULL, 120),
  (8301, 102, 2, 1, 5002, 201, NULL, NULL, 40),
  (8302, 102, 2, 2, 5002, 202, NULL, NULL, 60),
  (8303, 102, 3, 3, 5002, 203, NULL, NULL, 80),
  (8304, 102, 3, 4, 5002, 204, NULL, NULL, 100),
  (8305, 102, 4, 5, 5002, 205, NULL, NULL, 120);

INSERT OR REPLACE INTO t_SDElixir (id, enchantlv, effect) VALUES
  (8101, 1, 101), (8102, 2, 102), (8103, 3, 103), (8104, 4, 104), (8105, 5, 105),
  (8301, 1, 201), (8302, 2, 202), (8303, 3, 203), (8304, 4, 204), (8305, 5, 205);

INSERT OR REPLACE INTO t_SDRecipe (id, stuff1, stuff2, stuff3, amount1, amount2, amount3) VALUES
  (8001, 100, 101, NULL, 2, 1, NULL),
  (8002, 102, 103, NULL, 2, 1, NULL);

-- The inventory capacity each VIP grade allows (row 6): a bag of the first 20 slots is extended from grade 2.
INSERT OR REPLACE INTO t_SDVip (id, vip1, vip2, vip3, vip4, vip5, vip6, vip7, vip8, vip9, vip10) VALUES
  (6, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65);

-- A composition of the first item level.
INSERT OR REPLACE INTO t_SDComposition (itemid, stuff1, stuff2, stuff3, stuff1cnt, stuff2cnt, stuff3cnt) VALUES
  (1002, 3001, NULL, NULL, 2, NULL, NULL);
