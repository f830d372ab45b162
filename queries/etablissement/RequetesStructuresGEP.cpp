#include "queries/etablissement/RequetesStructuresGEP.h"

#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesStructuresGEP)
TLX_CLASS_IMPL(TRequetesServiceGEP)
TLX_CLASS_IMPL(TRequetesContrat)

namespace {
// The divisions of an administration group.
TypeEnsembleCardinal DivisionsDeGroupeGEP(TXiRelationGroupeDivisionGEP* ARelations, uint32_t AGroupeGEP) {
    TypeEnsembleCardinal divisions;
    TypeRelationGroupeDivisionGEP r;
    for (uint32_t lien : ARelations->NumerosParGenreEtGroupe(AGroupeGEP, tgr_GroupeComposante))
        if (ARelations->TryLireArticle(lien, r)) divisions.Add(r.NumeroDivision);
    return divisions;
}
} // namespace

// Structures -------------------------------------------------------------------------------------

uint32_t TRequetesStructuresGEP::CiviliteDuProfesseurGEP(uint32_t AProfesseur) {
    TypeProfesseurGEP p;
    if (!FProfesseurs->TryLireArticle(AProfesseur, p) || p.Sexe == 0) return 0;
    const TypeOrigineCreationCivilite origine = p.Sexe == 1   ? OCC_Pre_Monsieur
                                                : p.Sexe == 2 ? OCC_Pre_Madame
                                                              : OCC_Pre_Mademoiselle;
    return ChercherParOrigine(FCivilites->IndexOrigine, origine);
}

std::vector<uint32_t> TRequetesStructuresGEP::DivisionsDuGroupeGEP(uint32_t AGroupeGEP) {
    return DivisionsDeGroupeGEP(FRelationsDivisions, AGroupeGEP).GetItems();
}

bool TRequetesStructuresGEP::GroupeConformeAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP,
                                                       TypeCorrespondancePartiesDivisions& AParties) {
    AParties.clear();
    const std::vector<uint32_t> divisions = DivisionsDuGroupeGEP(AGroupeGEP);
    if (FRelationsDivisions->NumerosParGenreEtGroupe(AGroupeGEP, tgr_GroupeComposante).size() !=
        size_t(FComposantes->NumerosClassesDuGroupe(AGroupe).Count()))
        return false;
    TypeEnsembleCardinal classesVues;
    for (const TypeGenreRessourceEtNumero& composante : FComposantes->ComposantesDuGroupe(AGroupe)) {
        if (composante.Genre != Classe && composante.Genre != PartieDivision) continue;
        const bool estPartie = composante.Genre == PartieDivision;
        TypePartieDeClasse partie{};
        const bool partieLue = estPartie && FParties->TryLireArticle(composante.Numero, partie);
        const uint32_t classe = !estPartie ? composante.Numero : partieLue ? partie.NumeroClasse : 0;
        TypeClasse c;
        const uint32_t divisionDeClasse = FClasses->TryLireArticle(classe, c) ? c.NumeroDivisionGEP : 0;
        // A division of the group stands for its own division, or for the division it is a part of.
        const auto correspond = [&](uint32_t ADivision) {
            const uint32_t d = FRelationsDivisions->DivisionDePartie(ADivision);
            return divisionDeClasse != 0 && divisionDeClasse == (d != 0 ? d : ADivision);
        };
        const auto trouvee = std::find_if(divisions.begin(), divisions.end(), correspond);
        if (trouvee == divisions.end()) return false;
        if (!estPartie || !partieLue || partie.NumeroDivisionGEP != *trouvee) continue;
        if (classesVues.Contains(classe)) {
            // Two parts of one class: neither can be told apart by division.
            for (auto i = AParties.begin(); i != AParties.end();) {
                TypePartieDeClasse autre;
                i = FParties->TryLireArticle(i->first, autre) && autre.NumeroClasse == classe ? AParties.erase(i)
                                                                                              : std::next(i);
            }
        } else {
            AParties[composante.Numero] = *trouvee;
            classesVues.Add(classe);
        }
    }
    return true;
}

bool TRequetesStructuresGEP::GroupeConformeAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP) {
    TypeCorrespondancePartiesDivisions parties;
    return GroupeConformeAuGroupeGEP(AGroupe, AGroupeGEP, parties);
}

void TRequetesStructuresGEP::ClassesDuGroupeGEP(uint32_t AGroupeGEP, TypeEnsembleCardinal& AClasses, bool& AUniques) {
    AClasses.Clear();
    AUniques = true;
    for (uint32_t division : DivisionsDuGroupeGEP(AGroupeGEP)) {
        const std::vector<uint32_t> classes = FClasses->NumerosClassesDeLaDivisionGEP(division);
        if (classes.size() == 1)
            AClasses.Add(classes.front());
        else
            AUniques = false;
    }
}

// Services ---------------------------------------------------------------------------------------

String TRequetesServiceGEP::NomGroupeGEPDuCours(uint32_t ACours) {
    std::vector<uint32_t> liens;
    FRelationsCours->NumerosParCours(ACours, liens);
    TypeRelationCoursServiceGEP l;
    TypeServiceGEP s;
    TypeGroupeGEP g;
    for (uint32_t lien : liens)
        if (FRelationsCours->TryLireArticle(lien, l) && FServices->TryLireArticle(l.NumeroServiceGEP, s) &&
            s.GenreGroupe == EstUnGroupeGEP)
            return FGroupes->TryLireArticle(s.NumeroGroupe, g) ? g.Nom : String();
    return String();
}

String TRequetesServiceGEP::NomGroupeCoursConforme(uint32_t ACours, const TypeDomaine& ADomaine) {
    const String nom = FRelationsRessources->NomGroupeDuProfesseurDuCours(ACours, ADomaine);
    return !nom.empty() && nom == NomGroupeGEPDuCours(ACours) ? nom : String();
}

void TRequetesServiceGEP::ServicesGEPDuGroupe(uint32_t AMatiere, uint32_t AModalite,
                                              TypeModaliteDElection AModaliteDElection, uint32_t AGroupeGEP,
                                              std::vector<uint32_t>& AServices) {
    AServices.clear();
    const TypeEnsembleCardinal divisions = DivisionsDeGroupeGEP(FRelationsDivisions, AGroupeGEP);
    TypeServiceGEP cle{};
    cle.NumeroMatiere = AMatiere;
    cle.NumeroModalite = AModalite;
    std::vector<uint32_t> numeros;
    FServices->IndexMatiereModaliteGroupe->NumerosCorrespondants(cle, 2, numeros);
    TypeServiceGEP s;
    for (uint32_t n : numeros) {
        if (!FServices->TryLireArticle(n, s) || s.ModaliteDElection != AModaliteDElection) continue;
        if ((s.GenreGroupe == EstUneDivisionGEP && s.NumeroGroupe == AGroupeGEP) ||
            (s.GenreGroupe == EstUnGroupeGEP && divisions.Contains(s.NumeroGroupe)))
            AServices.push_back(n);
    }
}

// Contracts --------------------------------------------------------------------------------------

bool TRequetesContrat::ContratDuGroupe(uint32_t AGroupe, uint32_t& AContrat) {
    const uint32_t reserve = FContrats->NumeroContratParDefaut();
    AContrat = reserve;
    TypeGroupe g;
    if (!FGroupes->TryLireArticle(AGroupe, g)) return false;
    bool resultat = true;
    TypeClasse c;
    TypeDivisionGEP d;
    for (uint32_t classe : FComposantes->NumerosClassesDuGroupe(AGroupe)) {
        if (!FClasses->TryLireArticle(classe, c)) continue;
        if (c.NumeroDivisionGEP == 0) {
            AContrat = reserve;
            resultat = false;
            break;
        }
        if (!FDivisions->TryLireArticle(c.NumeroDivisionGEP, d)) continue;
        if (AContrat != reserve && AContrat != d.NumeroContrat) {
            AContrat = reserve;
            resultat = false;
            break;
        }
        if (AContrat == reserve) AContrat = d.NumeroContrat;
    }
    if (resultat) resultat = g.NumeroContrat != reserve && g.NumeroContrat == AContrat;
    if (!resultat && AContrat != reserve && g.NumeroContrat != reserve) {
        TypeContrat k;
        resultat = FContrats->TryLireArticle(AContrat, k) && k.Code == u"3";
    }
    return resultat;
}
