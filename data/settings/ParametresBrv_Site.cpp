#include "data/settings/ParametresBrv_Site.h"

#include "foundation/serialisation/DictionnaireParametres.h"

#include <algorithm>

TLX_CLASS_IMPL(TParametresSite)

namespace {
bool PauseValide(uint32_t ANumeroPause) {
    return ANumeroPause >= 1 && ANumeroPause <= 3;
}
} // namespace

bool TParametresSite::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresSite*>(&AAutre);
    return autre && autre->F == F;
}

void TParametresSite::InitialiserSelonPlacesParJour(uint32_t APlacesParJour) {
    F.GenreActivation = Aucune;
    for (TypePauseSite& pause : F.Pauses) pause.ActivationPause = false;
    F.Pauses[0].PositionPause = 1;
    if (APlacesParJour < 2) {
        F.Pauses[1].PositionPause = 1;
        F.Pauses[2].PositionPause = 1;
        F.MaxChangementsProfs = 3;
    } else {
        F.Pauses[1].PositionPause = APlacesParJour / 2;
        F.Pauses[2].PositionPause = APlacesParJour - 1;
        F.MaxChangementsProfs = std::min<uint32_t>(APlacesParJour - 1, 3);
    }
    F.MaxChangementsEleves = F.MaxChangementsProfs;
}

void TParametresSite::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opGenreActivation: {
        const uint32_t genre = P.GetCardinal(u"");
        if (genre <= uint32_t(SurPauses)) SetGenreActivation(TypeGenreActivation(genre));
        break;
    }
    case opActivationPause: {
        const uint32_t pause = P.GetCardinal(u"PAU");
        if (PauseValide(pause)) SetActivationPause(pause, P.GetBoolean(u"ACT"));
        break;
    }
    case opPositionPause: {
        const uint32_t pause = P.GetCardinal(u"PAU");
        if (PauseValide(pause)) SetPositionPause(pause, P.GetCardinal(u"POS"));
        break;
    }
    case opMaxChangements: {
        const uint32_t genre = P.GetCardinal(u"GRES");
        if (genre == 0)
            SetMaxChangementsProfs(P.GetCardinal(u"MAX"));
        else if (genre == 1)
            SetMaxChangementsEleves(P.GetCardinal(u"MAX"));
        break;
    }
    default:
        break;
    }
}

bool TParametresSite::ActivationPause(uint32_t ANumeroPause) const {
    return PauseValide(ANumeroPause) && F.Pauses[ANumeroPause - 1].ActivationPause;
}

uint32_t TParametresSite::PositionPause(uint32_t ANumeroPause) const {
    return PauseValide(ANumeroPause) ? F.Pauses[ANumeroPause - 1].PositionPause : 0;
}

void TParametresSite::SetGenreActivation(TypeGenreActivation AValeur) {
    if (Changer(F.GenreActivation, AValeur)) Publier(opGenreActivation, {ParametreCardinal(uint32_t(AValeur))});
}

void TParametresSite::SetActivationPause(uint32_t ANumeroPause, bool AActivation) {
    if (!PauseValide(ANumeroPause) || !Changer(F.Pauses[ANumeroPause - 1].ActivationPause, AActivation)) return;
    Publier(opActivationPause, {ParametreCardinal(ANumeroPause, u"PAU"), ParametreBooleen(AActivation, u"ACT")});
}

void TParametresSite::SetPositionPause(uint32_t ANumeroPause, uint32_t APosition) {
    if (!PauseValide(ANumeroPause) || !Changer(F.Pauses[ANumeroPause - 1].PositionPause, APosition)) return;
    Publier(opPositionPause, {ParametreCardinal(ANumeroPause, u"PAU"), ParametreCardinal(APosition, u"POS")});
}

void TParametresSite::SetMaxChangementsProfs(uint32_t AValeur) {
    if (Changer(F.MaxChangementsProfs, AValeur))
        Publier(opMaxChangements, {ParametreCardinal(0, u"GRES"), ParametreCardinal(AValeur, u"MAX")});
}

void TParametresSite::SetMaxChangementsEleves(uint32_t AValeur) {
    if (Changer(F.MaxChangementsEleves, AValeur))
        Publier(opMaxChangements, {ParametreCardinal(1, u"GRES"), ParametreCardinal(AValeur, u"MAX")});
}

void TParametresSite::CopierDepuis(const TParametresSite& ASource, uint32_t APositionPause1, uint32_t APositionPause2,
                                   uint32_t APositionPause3) {
    F.GenreActivation = ASource.F.GenreActivation;
    for (size_t i = 0; i < 3; ++i) F.Pauses[i].ActivationPause = ASource.F.Pauses[i].ActivationPause;
    F.Pauses[0].PositionPause = APositionPause1;
    F.Pauses[1].PositionPause = APositionPause2;
    F.Pauses[2].PositionPause = APositionPause3;
    F.MaxChangementsProfs = ASource.F.MaxChangementsProfs;
    F.MaxChangementsEleves = ASource.F.MaxChangementsEleves;
}
