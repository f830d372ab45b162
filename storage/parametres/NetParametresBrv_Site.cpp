// "SIT": string tag | Cardinal when a change of site may happen (one byte of the settings) |
// for breaks 1 to 3: Boolean active, Cardinal position | Cardinal the most changes per day of
// a teacher (resource kind 0) | Cardinal of a pupil (kind 1).
// Bases of the timetabling product before 16 hold no tag but 40 raw bytes: the byte of when
// at 0, the breaks' flags (a byte) at 4, 12, 20 and positions at 8, 16, 24, the maxima at 32
// and 36.

#include "data/settings/ParametresBrv_Site.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

#include <cstring>

TLX_NET_PARAMETRES_IMPL(TNetParametresSite, TParametresSite)

void TNetParametresSite::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresSite::TValeurs& v = FParametresBloc->Valeurs();
    AFormateur->WriteCardinal(uint32_t(v.GenreActivation));
    for (const TypePauseSite& pause : v.Pauses) {
        AFormateur->WriteBool(pause.ActivationPause);
        AFormateur->WriteCardinal(pause.PositionPause);
    }
    AFormateur->WriteCardinal(v.MaxChangementsProfs);
    AFormateur->WriteCardinal(v.MaxChangementsEleves);
}

void TNetParametresSite::Lire(IFormatter* AFormateur) {
    TParametresSite& p = *FParametresBloc;
    if (ProduitBase() == PVQ_TLX && VersionInferieureA({16})) {
        uint8_t brut[40];
        LireOctets(AFormateur, brut, sizeof brut);
        auto cardinal = [&](size_t ADecalage) {
            uint32_t valeur;
            std::memcpy(&valeur, brut + ADecalage, 4);
            return valeur;
        };
        p.SetGenreActivation(TypeGenreActivation(brut[0]));
        for (uint32_t pause = 1; pause <= 3; ++pause) {
            p.SetActivationPause(pause, brut[4 + 8 * (pause - 1)] != 0);
            p.SetPositionPause(pause, cardinal(8 + 8 * (pause - 1)));
        }
        p.SetMaxChangementsProfs(cardinal(32));
        p.SetMaxChangementsEleves(cardinal(36));
        return;
    }
    inherited::Lire(AFormateur);
    p.SetGenreActivation(TypeGenreActivation(uint8_t(LireCardinal(AFormateur))));
    for (uint32_t pause = 1; pause <= 3; ++pause) {
        p.SetActivationPause(pause, LireBooleen(AFormateur));
        p.SetPositionPause(pause, LireCardinal(AFormateur));
    }
    p.SetMaxChangementsProfs(LireCardinal(AFormateur));
    p.SetMaxChangementsEleves(LireCardinal(AFormateur));
}
