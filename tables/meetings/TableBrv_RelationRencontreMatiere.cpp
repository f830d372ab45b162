#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"

#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <algorithm>
#include <set>

TLX_CLASS_IMPL(TXiRelationRencontreMatiere_Base)
TLX_CLASS_IMPL(TXiRelationRencontreMatiere)

TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base(TXiMatiere* AMatieres,
                                                                   TXiRencontre* ARencontres)
    : FMatieres(AMatieres), FRencontres(ARencontres) {
    IndexRencontreMatiere = DeclarerIndexFiltre({u"NumeroRencontre", u"NumeroMatiere"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
    IndexMatiereUtilisateur = DeclarerIndex(false, {u"NumeroMatiereUtilisateur"});
}

void TXiRelationRencontreMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) {
        DeclarerReferencement(u"NumeroMatiere", FMatieres, true);
        DeclarerReferencement(u"NumeroMatiereUtilisateur", FMatieres, true);
    }
    if (FRencontres) DeclarerReferencement(u"NumeroRencontre", FRencontres, false);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::NumerosRelationsDeRencontre(uint32_t ARencontre) {
    return NumerosParChamp(IndexRencontreMatiere, &TypeRelationRencontreMatiere::NumeroRencontre, ARencontre);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::NumerosRelationsDeRencontreEtMatiere(uint32_t ARencontre,
                                                                                        uint32_t AMatiere) {
    TypeRelationRencontreMatiere cle{};
    cle.NumeroRencontre = ARencontre;
    cle.NumeroMatiere = AMatiere;
    return IndexRencontreMatiere->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::NumerosRelationsDeMatiere(uint32_t AMatiere) {
    return NumerosParChamp(IndexMatiere, &TypeRelationRencontreMatiere::NumeroMatiere, AMatiere);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::NumerosRelationsDeMatiereUtilisateur(uint32_t AMatiere) {
    return NumerosParChamp(IndexMatiereUtilisateur, &TypeRelationRencontreMatiere::NumeroMatiereUtilisateur,
                           AMatiere);
}

bool TXiRelationRencontreMatiere::EstMatiereVide(uint32_t AMatiere) const {
    // While the empty subject is not known, no number stands for it (not even 0).
    return FMatieres && FMatieres->NumeroMatiereVide() != 0 && AMatiere == FMatieres->NumeroMatiereVide();
}

std::vector<uint32_t> TXiRelationRencontreMatiere::MatieresDeRencontre(uint32_t ARencontre, bool ATrie) {
    std::set<uint32_t> matieres;
    for (uint32_t numero : NumerosRelationsDeRencontre(ARencontre)) {
        const TypeRelationRencontreMatiere& lien = GetArticleExistant(numero)->Contenu();
        if (EstMatiereVide(lien.NumeroMatiereUtilisateur)) continue;
        const uint32_t matiere =
            lien.NumeroMatiereUtilisateur != 0 ? lien.NumeroMatiereUtilisateur : lien.NumeroMatiere;
        if (matiere != 0) matieres.insert(matiere);
    }
    std::vector<uint32_t> resultat(matieres.begin(), matieres.end());
    if (ATrie && FMatieres) {
        std::vector<uint32_t> tries;
        FMatieres->IndexLibelleCode->Filtrer(resultat, tries, true);
        return tries;
    }
    return resultat;
}

std::vector<uint32_t> TXiRelationRencontreMatiere::NumerosMatieresDeRencontre(uint32_t ARencontre) {
    std::set<uint32_t> matieres;
    for (uint32_t numero : NumerosRelationsDeRencontre(ARencontre)) {
        const uint32_t matiere = GetArticleExistant(numero)->Contenu().NumeroMatiere;
        if (matiere != 0) matieres.insert(matiere);
    }
    return std::vector<uint32_t>(matieres.begin(), matieres.end());
}

std::vector<uint32_t> TXiRelationRencontreMatiere::RelationsSansMatiereDeRencontre(uint32_t ARencontre) {
    std::vector<uint32_t> relations;
    for (uint32_t numero : NumerosRelationsDeRencontreEtMatiere(ARencontre, 0)) {
        const TypeRelationRencontreMatiere& lien = GetArticleExistant(numero)->Contenu();
        if (lien.NumeroMatiereUtilisateur == 0 || EstMatiereVide(lien.NumeroMatiereUtilisateur))
            relations.push_back(numero);
    }
    std::sort(relations.begin(), relations.end());
    return relations;
}
