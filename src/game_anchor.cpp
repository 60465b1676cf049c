// Keeps the game library non-empty while its folders fill in.
namespace game_anchor { }
