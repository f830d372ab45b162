// A pupil carried into the new school year keeps his class and class-part memberships: each one
// that meets the old year moves onto the new year's dates, so that the pupil is in the same
// classes and parts at the same point of the year. A membership from the old year's start (or
// before) begins on the new year's first date, one running to its end (or past it) ends on the
// new year's last date (an open end stays open); the dates between move by the distance between
// the two first dates, kept within the new year; what lay after the old year's last day lies
// after the new year's. Memberships of the parts of GAEV partitions were emptied by the pupil's
// own change of year before.

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServiceEleve.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <vector>

namespace {

void DeplacerAppartenancesSurNouvelleAnnee(TBaseXiBrv* ABase, uint32_t AEleve, TDateTime AAnciennePremiere,
                                           TDateTime ANouvellePremiere, TDateTime AAncienneDerniere,
                                           TDateTime ANouvelleDerniere) {
    TXiRelationRessourceEleve* liens = ABase->XiRelationRessourceEleve();
    const double ecart = double(ANouvellePremiere) - double(AAnciennePremiere);
    const double premiere = double(ANouvellePremiere), derniere = double(ANouvelleDerniere);
    auto dansLAnnee = [&](double ADate) { return std::clamp(ADate + ecart, premiere, derniere); };
    std::vector<std::pair<uint32_t, TypeRelationRessourceEleve>> deplacees;
    for (TypeGenreRessource genre : {Classe, PartieDivision})
        for (uint32_t n : liens->NumerosRelationsDeLEleveSurPeriode(AEleve, genre, AAnciennePremiere, AAncienneDerniere)) {
            TypeRelationRessourceEleve l;
            if (!liens->TryLireArticle(n, l)) continue;
            const double debut = double(l.DateDebut) <= double(AAnciennePremiere) ? premiere : dansLAnnee(double(l.DateDebut));
            double fin = double(l.DateFin);
            if (fin < double(DateFinOuverte))
                fin = fin >= double(AAncienneDerniere) ? derniere : std::max(debut, dansLAnnee(fin));
            l.DateDebut = TDateTime(debut);
            l.DateFin = TDateTime(fin);
            deplacees.emplace_back(n, l);
        }
    // What lies after the old year's last day (a class move up to the year's end keeps the rest of
    // the former class's row beyond it) stays after the new year's: left on its dates, it would
    // cover the new year beside the memberships carried there.
    for (TypeGenreRessource genre : {Classe, PartieDivision})
        for (uint32_t n : liens->NumerosRelationsDeLEleveSurPeriode(AEleve, genre, TDateTime(double(AAncienneDerniere) + 1),
                                                                    TDateTime(DateFinOuverte))) {
            TypeRelationRessourceEleve l;
            if (!liens->TryLireArticle(n, l) || double(l.DateDebut) <= double(AAncienneDerniere)) continue;
            const double debut = derniere + 1;
            double fin = double(l.DateFin);
            if (fin < double(DateFinOuverte)) fin = std::max(debut, fin + ecart);
            l.DateDebut = TDateTime(debut);
            l.DateFin = TDateTime(fin);
            deplacees.emplace_back(n, l);
        }
    // The latest first when the year moves later (the earliest first otherwise), so that a
    // membership never meets, on its new dates, a later one of the same resource still on its old.
    std::sort(deplacees.begin(), deplacees.end(), [&](const auto& A, const auto& B) {
        return ecart >= 0 ? double(A.second.DateDebut) > double(B.second.DateDebut)
                          : double(A.second.DateDebut) < double(B.second.DateDebut);
    });
    for (auto& [n, l] : deplacees) liens->ModifierArticle(n, l);
}

const bool g_appartenancesChangementAnnee = [] {
    RecenserTraitementAppartenancesSurChangementAnnee(&DeplacerAppartenancesSurNouvelleAnnee);
    return true;
}();

} // namespace
