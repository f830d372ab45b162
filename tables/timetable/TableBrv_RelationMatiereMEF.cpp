#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include "data/settings/ParametresBrv_Previsionnel.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

#include <functional>

TLX_CLASS_IMPL(TXiRelationMatiereMEF_Base)
TLX_CLASS_IMPL(TXiRelationMatiereMEF)

TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base(TParametresPrevisionnel* APrevisionnel,
                                                       TXiDiscipline* ADisciplines, TXiMatiere* AMatieres,
                                                       TXiMEF* AMEFs, TXiPonderation* APonderations)
    : FPrevisionnel(APrevisionnel), FDisciplines(ADisciplines), FMatieres(AMatieres), FMEFs(AMEFs),
      FPonderations(APonderations) {
    IndexMEFMatiereModaliteMere =
        DeclarerIndex(false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection", u"NumeroRelationMere"});
    IndexMatiereMEFModaliteMere =
        DeclarerIndex(false, {u"NumeroMatiere", u"NumeroMEF", u"ModaliteDElection", u"NumeroRelationMere"});
    IndexMEFMatiereModalite = DeclarerIndex(false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection"});
    IndexMEFMatiereModalitePonderationDurees = DeclarerIndex(
        false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection", u"NumeroPonderation",
                u"DureeClasseEtablissement", u"DureeDedoubleeEtablissement", u"DureeReduiteEtablissement"});
    IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
    IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
    IndexMere = DeclarerIndex(false, {u"NumeroRelationMere"});
}

void TXiRelationMatiereMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDisciplines) DeclarerReferencement(u"NumeroDiscipline", FDisciplines, true);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    if (FMEFs) DeclarerReferencement(u"NumeroMEF", FMEFs, false);
    if (FPonderations) DeclarerReferencement(u"NumeroPonderation", FPonderations, false);
    DeclarerReferencement(u"NumeroRelationMere", this, true);
}

void TXiRelationMatiereMEF_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (FMatieres && FMatieres->NumeroMatiereVide() != 0)
        DeclarerValeurInterdite(u"NumeroMatiere", FMatieres->NumeroMatiereVide());
}

void TXiRelationMatiereMEF::RemplirArticleDefaut(TypeRelationMatiereMEF& ARecord) {
    TXiRelationMatiereMEF_Base::RemplirArticleDefaut(ARecord);
    if (FPonderations) ARecord.NumeroPonderation = FPonderations->NumeroPonderationStandard();
    ARecord.NumeroDiscipline = 0;
    ARecord.ModaliteDElection = SansModalite;
    if (FPrevisionnel) ARecord.EffectifParGroupe = FPrevisionnel->Valeurs().NombreElevesParGroupeParDefaut;
}

namespace {

// The relations of an index's first key value that the filter keeps, in index order.
std::vector<uint32_t> RelationsFiltrees(TXiRelationMatiereMEF& ATable, std::vector<uint32_t> ANumeros,
                                        const std::function<bool(const TypeRelationMatiereMEF&)>& AGarder) {
    std::erase_if(ANumeros,
                  [&](uint32_t numero) { return !AGarder(ATable.GetArticleExistant(numero)->Contenu()); });
    return ANumeros;
}

} // namespace

std::vector<uint32_t> TXiRelationMatiereMEF::NumerosRelationsDuMEFAvecEffectif(uint32_t AMEF,
                                                                               uint32_t AEffectif) {
    return RelationsFiltrees(*this, NumerosRelationsMatiereDuMEF(AMEF),
                             [&](const TypeRelationMatiereMEF& r) { return r.Effectif == AEffectif; });
}

std::vector<uint32_t>
TXiRelationMatiereMEF::NumerosRelationsDeLaMatiereAvecEffectifParGroupe(uint32_t AMatiere,
                                                                        uint32_t AEffectif) {
    return RelationsFiltrees(
        *this, NumerosRelationsMatiereDeLaMatiere(AMatiere),
        [&](const TypeRelationMatiereMEF& r) { return r.EffectifParGroupe == AEffectif; });
}

std::vector<uint32_t> TXiRelationMatiereMEF::NumerosRelationsDeLaMatiereAvecDiscipline(uint32_t AMatiere,
                                                                                       uint32_t ADiscipline) {
    return RelationsFiltrees(
        *this, NumerosRelationsMatiereDeLaMatiere(AMatiere),
        [&](const TypeRelationMatiereMEF& r) { return r.NumeroDiscipline == ADiscipline; });
}

std::vector<uint32_t> TXiRelationMatiereMEF::MEFsDeLaMatiere(uint32_t AMatiere) {
    std::vector<uint32_t> mefs;
    for (uint32_t relation : NumerosRelationsMatiereDeLaMatiere(AMatiere))
        mefs.push_back(GetArticleExistant(relation)->Contenu().NumeroMEF);
    return mefs;
}

void TXiRelationMatiereMEF::MatieresDeLaRelation(uint32_t ARelation, uint32_t& AMatiereMere,
                                                 uint32_t& AMatiere) const {
    AMatiereMere = 0;
    AMatiere = 0;
    TArticle<TypeRelationMatiereMEF>* relation;
    if (!TryGetArticle(ARelation, relation)) return;
    AMatiere = relation->Contenu().NumeroMatiere;
    TArticle<TypeRelationMatiereMEF>* mere;
    AMatiereMere = TryGetArticle(relation->Contenu().NumeroRelationMere, mere) ? mere->Contenu().NumeroMatiere
                                                                               : AMatiere;
}
