#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"

TLX_CLASS_IMPL(TXiRelationCoursEtiquette_Base)
TLX_CLASS_IMPL(TXiRelationCoursEtiquette)

TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base(TXiCours* ACours, TXiEtiquetteCours* AEtiquettes)
    : FCours(ACours), FEtiquettes(AEtiquettes) {
    IndexCoursEtiquetteSemaine = DeclarerIndex(false, {u"NumeroCours", u"NumeroEtiquetteCours", u"Semaine"});
    IndexEtiquetteCoursSemaine = DeclarerIndex(false, {u"NumeroEtiquetteCours", u"NumeroCours", u"Semaine"});
    IndexCoursSemaine = DeclarerIndex(true, {u"NumeroCours", u"Semaine"});
}

void TXiRelationCoursEtiquette_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCours) DeclarerReferencement(u"NumeroCours", FCours, false);
    if (FEtiquettes) DeclarerReferencement(u"NumeroEtiquetteCours", FEtiquettes, false);
}

uint32_t TXiRelationCoursEtiquette::RelationDuCoursEnSemaine(uint32_t ACours, uint32_t ASemaine) {
    TypeRelationCoursEtiquette cle{};
    cle.NumeroCours = ACours;
    cle.Semaine = ASemaine;
    return IndexCoursSemaine->Chercher(cle);
}

uint32_t TXiRelationCoursEtiquette::EtiquetteDuCoursEnSemaine(uint32_t ACours, uint32_t ASemaine) {
    const uint32_t relation = RelationDuCoursEnSemaine(ACours, ASemaine);
    return relation ? GetArticleExistant(relation)->Contenu().NumeroEtiquetteCours : 0;
}

std::vector<uint32_t> TXiRelationCoursEtiquette::RelationsDuCoursSurDomaine(uint32_t ACours,
                                                                            const TypeDomaine& ADomaine) {
    std::vector<uint32_t> numeros;
    TypeRelationCoursEtiquette cle{};
    cle.NumeroCours = ACours;
    auto parcours = IndexCoursEtiquetteSemaine->ParcoursDepuisCle(cle, 1);
    while (parcours.Suivant() && parcours.Article().NumeroCours == ACours) {
        const uint32_t semaine = parcours.Article().Semaine;
        if (semaine <= DerniereSemaine && ADomaine.Contient(semaine)) numeros.push_back(parcours.Numero());
    }
    return numeros;
}

void TXiRelationCoursEtiquette::EtiquettesParSemaine(std::span<uint32_t> AVecteur, uint32_t ACours,
                                                     const TypeDomaine& ADomaine) {
    for (uint32_t semaine = 1; semaine <= DerniereSemaine && semaine <= AVecteur.size(); ++semaine) {
        if (!ADomaine.Contient(semaine)) continue;
        if (const uint32_t etiquette = EtiquetteDuCoursEnSemaine(ACours, semaine)) AVecteur[semaine - 1] = etiquette;
    }
}

bool TXiRelationCoursEtiquette::EtiquetteUniqueSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                          uint32_t& AEtiquette) {
    AEtiquette = 0;
    uint32_t unique = 0;
    bool resultat = false;
    for (uint32_t semaine = 1; semaine <= DerniereSemaine; ++semaine) {
        if (!ADomaine.Contient(semaine)) continue;
        const uint32_t etiquette = EtiquetteDuCoursEnSemaine(ACours, semaine);
        resultat = etiquette != 0 && (unique == 0 || unique == etiquette);
        if (!resultat) return false;
        unique = etiquette;
    }
    if (resultat) AEtiquette = unique;
    return resultat;
}
