#pragma once

#include "libs/model/HeroModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Hiring: the visiting heroes, hiring one of them, and hiring a named hero.
class HeroHireListService : public GameService {
  public:
    explicit HeroHireListService(const libs::model::ModelContext& context) : model_(context) {}

    // "GetVisitHeroes": the text "true" right after a gem-paid refresh of the visitors, else "false". The
    // reply as it came ({Heroes, QProgress}).
    void getVisitHeroes(bool refreshed, ServiceCallback callback);
    // "HireHero": the visiting hero's id. {User, Heroes} on success, else the code.
    void hireHero(int visitingHeroId, ServiceCallback callback);
    // "HireNamedHero": the named hero's id (t_SDNamedHero). The reply on success, else the code.
    void hireNamedHero(int namedHeroId, ServiceCallback callback);

  private:
    libs::model::HeroModel model_;
};

}  // namespace libs::service
