#include "tables/timetable/TableBrv_RelationSalles.h"

#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationSalles_Base)
TLX_CLASS_IMPL(TXiRelationSalles)

TXiRelationSalles_Base::TXiRelationSalles_Base(TXiSalle* ASalles) : FSalles(ASalles) {
    IndexGroupeSalle = DeclarerIndex(true, {u"NumeroGroupe", u"NumeroSalle"});
    IndexSalleGroupe = DeclarerIndex(false, {u"NumeroSalle", u"NumeroGroupe"});
    IndexGroupePriorite = DeclarerIndex(false, {u"NumeroGroupe", u"PrioriteSalle"});
}

void TXiRelationSalles_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroGroupe", FSalles, false);
    DeclarerReferencement(u"NumeroSalle", FSalles, false);
}

void TXiRelationSalles_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FSalles ? FSalles->NumeroSalleVide() : 0) {
        DeclarerValeurInterdite(u"NumeroGroupe", vide);
        DeclarerValeurInterdite(u"NumeroSalle", vide);
    }
}

uint32_t TXiRelationSalles_Base::ChercherRelation(uint32_t AGroupe, uint32_t ASalle) {
    TypeRelationSalles cle{};
    cle.NumeroGroupe = AGroupe;
    cle.NumeroSalle = ASalle;
    return IndexGroupeSalle->Chercher(cle);
}

std::vector<uint32_t> TXiRelationSalles_Base::NumerosRelationsDeLaSalle(uint32_t ASalle) {
    TypeRelationSalles cle{};
    cle.NumeroSalle = ASalle;
    return IndexSalleGroupe->NumerosCorrespondants(cle, 1);
}

std::vector<uint32_t> TXiRelationSalles_Base::NumerosSallesDirectesDuGroupe(uint32_t AGroupe) {
    TypeRelationSalles cle{};
    cle.NumeroGroupe = AGroupe;
    std::vector<uint32_t> salles;
    auto parcours = IndexGroupeSalle->ParcoursDepuisCle(cle, 1);
    while (parcours.Suivant() && parcours.Article().NumeroGroupe == AGroupe)
        salles.push_back(parcours.Article().NumeroSalle);
    return salles;
}

uint32_t TXiRelationSalles_Base::GroupeDeLaSalle(uint32_t ASalle) {
    TypeRelationSalles cle{};
    cle.NumeroSalle = ASalle;
    const uint32_t relation = IndexSalleGroupe->ChercherPremier(cle, 1);
    return relation ? GetArticleExistant(relation)->Contenu().NumeroGroupe : 0;
}

namespace {

// The chain of groups above a room, for the questions below that every course evaluation asks:
// kept with its storage from call to call (main thread only; the chain is read by index, no
// question here comes back while it is being filled).
std::vector<uint32_t>& ChaineDeGroupes() {
    thread_local std::vector<uint32_t> chaine;
    return chaine;
}

} // namespace

void TXiRelationSalles_Base::RemplirGroupesAuDessus(uint32_t ASalle, std::vector<uint32_t>& AGroupes) {
    AGroupes.clear();
    for (uint32_t groupe = GroupeDeLaSalle(ASalle);
         groupe != 0 && groupe != ASalle &&
         std::find(AGroupes.begin(), AGroupes.end(), groupe) == AGroupes.end();
         groupe = GroupeDeLaSalle(groupe))
        AGroupes.push_back(groupe);
}

std::vector<uint32_t> TXiRelationSalles_Base::GroupesAuDessus(uint32_t ASalle) {
    std::vector<uint32_t> groupes;
    RemplirGroupesAuDessus(ASalle, groupes);
    return groupes;
}

uint32_t TXiRelationSalles_Base::GroupeRacineDeLaSalle(uint32_t ASalle) {
    std::vector<uint32_t>& groupes = ChaineDeGroupes();
    RemplirGroupesAuDessus(ASalle, groupes);
    if (!groupes.empty()) return groupes.back();
    // A room that is its own group is in a group all the same.
    const uint32_t groupe = GroupeDeLaSalle(ASalle);
    return groupe == ASalle ? groupe : 0;
}

uint32_t TXiRelationSalles_Base::SalleRacine(uint32_t ASalle) {
    std::vector<uint32_t>& groupes = ChaineDeGroupes();
    RemplirGroupesAuDessus(ASalle, groupes);
    return groupes.empty() ? ASalle : groupes.back();
}

bool TXiRelationSalles_Base::EstDansLeGroupe(uint32_t ASalle, uint32_t AGroupe) {
    if (ASalle == 0) return false;
    if (ASalle == AGroupe) return true;
    std::vector<uint32_t>& groupes = ChaineDeGroupes();
    RemplirGroupesAuDessus(ASalle, groupes);
    return std::find(groupes.begin(), groupes.end(), AGroupe) != groupes.end();
}

void TXiRelationSalles_Base::AjouterRelationsDuGroupe(uint32_t AGroupe, uint32_t AOptions,
                                                      std::vector<uint32_t>& ARelations) {
    TypeRelationSalles cle{};
    cle.NumeroGroupe = AGroupe;
    auto parcours = IndexGroupeSalle->ParcoursDepuisCle(cle, 1);
    while (parcours.Suivant() && parcours.Article().NumeroGroupe == AGroupe) {
        const uint32_t membre = parcours.Article().NumeroSalle;
        if (FSalles->EstMultiOccurrence(membre)) {
            if (AOptions & SousGroupesDuGroupe) ARelations.push_back(parcours.Numero());
            if (AOptions & SallesSimplesDesSousGroupes)
                AjouterRelationsDuGroupe(membre, SallesSimplesDuGroupe, ARelations);
        } else if (AOptions & SallesSimplesDuGroupe) {
            ARelations.push_back(parcours.Numero());
        }
    }
}

std::vector<uint32_t> TXiRelationSalles_Base::NumerosRelationsDuGroupeDeSalles(uint32_t AGroupe, uint32_t AOptions) {
    std::vector<uint32_t> relations;
    AjouterRelationsDuGroupe(AGroupe, AOptions, relations);
    return relations;
}

std::vector<uint32_t> TXiRelationSalles_Base::NumerosSallesDuGroupe(uint32_t AGroupe, uint32_t AOptions) {
    std::vector<uint32_t> salles;
    NumerosSallesDuGroupe(AGroupe, AOptions, salles);
    return salles;
}

void TXiRelationSalles_Base::NumerosSallesDuGroupe(uint32_t AGroupe, uint32_t AOptions,
                                                   std::vector<uint32_t>& ASalles) {
    ASalles.clear();
    AjouterRelationsDuGroupe(AGroupe, AOptions, ASalles);
    for (uint32_t& numero : ASalles) numero = GetArticleExistant(numero)->Contenu().NumeroSalle;
}

int32_t TXiRelationSalles_Base::NombreDOccurencesDuGroupe(uint32_t AGroupe, uint32_t AOptions) {
    int32_t nombre = 0;
    for (uint32_t salle : NumerosSallesDuGroupe(AGroupe, AOptions)) nombre += FSalles->GetNombreDOccurences(salle);
    return nombre;
}

uint32_t TXiRelationSalles_Base::PrioriteMaximaleDuGroupe(uint32_t AGroupe) {
    uint32_t priorite = 0;
    for (uint32_t relation :
         NumerosRelationsDuGroupeDeSalles(AGroupe, SallesSimplesDuGroupe | SousGroupesDuGroupe))
        priorite = std::max(priorite, GetArticleExistant(relation)->Contenu().PrioriteSalle);
    return priorite;
}

uint32_t TXiRelationSalles_Base::GenreSalleDansGroupes(uint32_t ASalle) {
    if (!FSalles->Existe(ASalle)) return 0;
    const uint32_t groupe = GroupeDeLaSalle(ASalle);
    if (FSalles->EstMultiOccurrence(ASalle)) return groupe ? 6 : 2;
    if (groupe == 0) return 1;
    return GroupeDeLaSalle(groupe) ? 13 : 5;
}
