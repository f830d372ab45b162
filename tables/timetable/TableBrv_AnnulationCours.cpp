#include "tables/timetable/TableBrv_AnnulationCours.h"

#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TXiAnnulationCours_Base)
TLX_CLASS_IMPL(TXiAnnulationCours)

TXiAnnulationCours_Base::TXiAnnulationCours_Base(TXiAbsenceRessource* AAbsences, TXiCours* ACours)
    : FAbsences(AAbsences), FCours(ACours) {
    IndexCoursCause = DeclarerIndex(true, {u"NumeroCours", u"GenreCauseAnnulation", u"NumeroCauseAnnulation"});
    IndexCause = DeclarerIndex(false, {u"GenreCauseAnnulation", u"NumeroCauseAnnulation"});
}

void TXiAnnulationCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCours) DeclarerReferencement(u"NumeroCours", FCours, false);
    // Only cacAbsence has a table in the base's association: the other causes pass unchecked.
    DeclarerReferencementParGenre<TypeCauseAnnulationCours>(u"NumeroCauseAnnulation", u"GenreCauseAnnulation", false);
}

uint32_t TXiAnnulationCours_Base::ChercherAnnulation(uint32_t ACours, TypeCauseAnnulationCours AGenre,
                                                     uint32_t ACause) {
    TypeAnnulationCours cle{};
    cle.NumeroCours = ACours;
    cle.GenreCauseAnnulation = AGenre;
    cle.NumeroCauseAnnulation = ACause;
    return IndexCoursCause->Chercher(cle);
}

TypeDomaine TXiAnnulationCours_Base::DomaineAnnuleDuCours(uint32_t ACours, TypeCausesAnnulationCours AGenres) {
    TypeDomaine domaine;
    for (uint32_t annulation : NumerosAnnulationsDuCours(ACours)) {
        const TypeAnnulationCours& a = GetArticleExistant(annulation)->Contenu();
        if (AGenres.Contains(a.GenreCauseAnnulation)) domaine = domaine + a.DomaineAnnulation;
    }
    return domaine;
}

std::vector<uint32_t> TXiAnnulationCours_Base::NumerosAnnulationsDeLAbsence(uint32_t AAbsence) const {
    std::vector<uint32_t> annulations;
    for (uint32_t numero : *this) {
        const TypeAnnulationCours& a = GetArticleExistant(numero)->Contenu();
        if (a.GenreCauseAnnulation == cacAbsence && a.NumeroCauseAnnulation == AAbsence) annulations.push_back(numero);
    }
    return annulations;
}

std::vector<uint32_t> TXiAnnulationCours_Base::NumerosCoursAnnulesParLAbsence(uint32_t AAbsence) const {
    std::vector<uint32_t> cours;
    for (uint32_t annulation : NumerosAnnulationsDeLAbsence(AAbsence))
        cours.push_back(GetArticleExistant(annulation)->Contenu().NumeroCours);
    return cours;
}

std::vector<uint32_t> TXiAnnulationCours_Base::NumerosAnnulationsSurDomaine(const TypeDomaine& ADomaine) {
    std::vector<uint32_t> annulations;
    auto parcours = IndexCoursCause->GetEnumerator();
    while (parcours.Suivant())
        if (!parcours.Article().DomaineAnnulation.EstDisjoint(ADomaine)) annulations.push_back(parcours.Numero());
    return annulations;
}

std::vector<uint32_t> TXiAnnulationCours_Base::AbsencesDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                         TypeGenresRessource AGenres,
                                                                         TypeDomaine& ADomaineAbsences) {
    std::vector<uint32_t> absences;
    ADomaineAbsences.Vider();
    for (uint32_t annulation : NumerosAnnulationsDuCours(ACours)) {
        const TypeAnnulationCours& a = GetArticleExistant(annulation)->Contenu();
        const TypeDomaine semaines = a.DomaineAnnulation * ADomaine;
        if (semaines.EstVide() || a.GenreCauseAnnulation != cacAbsence || !FAbsences) continue;
        if (!AGenres.Contains(FAbsences->GetArticleExistant(a.NumeroCauseAnnulation)->Contenu().GenreRessource))
            continue;
        absences.push_back(a.NumeroCauseAnnulation);
        ADomaineAbsences = ADomaineAbsences + semaines;
    }
    return absences;
}

std::vector<uint32_t> TXiAnnulationCours_Base::AbsencesDeLaRessourceSurCours(uint32_t ACours,
                                                                             const TypeDomaine& ADomaine,
                                                                             TypeGenreRessource AGenre,
                                                                             uint32_t ARessource) {
    TypeDomaine semaines;
    std::vector<uint32_t> absences = AbsencesDuCoursSurDomaine(ACours, ADomaine, TypeGenresRessource{AGenre}, semaines);
    if (ARessource != 0)
        std::erase_if(absences, [&](uint32_t absence) {
            return FAbsences->GetArticleExistant(absence)->Contenu().NumeroRessource != ARessource;
        });
    return absences;
}

std::vector<uint32_t> TXiAnnulationCours_Base::NumerosAnnulationsParAbsenceSurDomaine(const TypeDomaine& ADomaine,
                                                                                      TypeGenreRessource AGenre,
                                                                                      uint32_t ARessource,
                                                                                      uint32_t ACours) {
    std::vector<uint32_t> annulations;
    if (!FAbsences) return annulations;
    auto parcours = IndexCoursCause->GetEnumerator();
    while (parcours.Suivant()) {
        const TypeAnnulationCours& a = parcours.Article();
        if (a.DomaineAnnulation.EstDisjoint(ADomaine) || a.GenreCauseAnnulation != cacAbsence) continue;
        if (ACours != 0 && a.NumeroCours != ACours) continue;
        const TypeAbsenceRessource& absence = FAbsences->GetArticleExistant(a.NumeroCauseAnnulation)->Contenu();
        if (absence.GenreRessource == AGenre && (ARessource == 0 || absence.NumeroRessource == ARessource))
            annulations.push_back(parcours.Numero());
    }
    return annulations;
}
