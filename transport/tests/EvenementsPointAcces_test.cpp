#include "host/InvocateurMultiple.h"
#include "transport/EvenementsPointAcces.h"

#include <gtest/gtest.h>

namespace {

struct TRecepteurNotifiers {
    explicit TRecepteurNotifiers(String ANom, std::vector<String>* AJournal) : Nom(std::move(ANom)), Journal(AJournal) {}
    void SurChangement(int32_t AIdent) { Journal->push_back(Nom + String(1, char16_t(u'0' + AIdent))); }
    void Autre(int32_t) {}
    String Nom;
    std::vector<String>* Journal;
};

} // namespace

TEST(EvenementsPointAcces, NotifierListsUnsubscribeAPairKeepingTheOrder) {
    std::vector<String> journal;
    TRecepteurNotifiers a(u"a", &journal), b(u"b", &journal), c(u"c", &journal);
    TListeNotifiers<int32_t> liste;
    for (auto* r : {&a, &b, &c}) liste.Abonner(Methode<&TRecepteurNotifiers::SurChangement>(r));
    liste.Notifier(1);
    EXPECT_EQ(journal, (std::vector<String>{u"a1", u"b1", u"c1"}));

    // The pair goes, not the first of its method: the others stay, in their order.
    journal.clear();
    liste.Desabonner(Methode<&TRecepteurNotifiers::SurChangement>(&b));
    liste.Notifier(2);
    EXPECT_EQ(journal, (std::vector<String>{u"a2", u"c2"}));
    liste.Desabonner(Methode<&TRecepteurNotifiers::Autre>(&c));
    EXPECT_EQ(liste.Nombre(), 2u);
}

// A deactivation refused by one subscriber: the allowing flag comes back false.
TEST(EvenementsPointAcces, AQueryForDeactivationCanBeRefused) {
    struct TRefus {
        void Sur(const TContexteDesactivation&, bool& AAutoriser) { AAutoriser = false; }
        void Accord(const TContexteDesactivation&, bool&) {}
    } refus;
    TGestionnaireInvocateursMultiples gestionnaire;
    auto& evenement = gestionnaire.Creer<TEvenementQueryDesactivation>();
    evenement.Ajouter(Methode<&TRefus::Accord>(&refus));
    TContexteDesactivation contexte(MDA_Aucun, {}, false);
    bool autoriser = true;
    evenement.Invoquer(contexte, autoriser);
    EXPECT_TRUE(autoriser);
    evenement.Ajouter(Methode<&TRefus::Sur>(&refus));
    evenement.Invoquer(contexte, autoriser);
    EXPECT_FALSE(autoriser);
}

// Two endpoints subscribed to the users list both receive every change.
TEST(EvenementsPointAcces, EveryEndpointHearsOfAUserChange) {
    struct TPointAccesEssai {
        void SurChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent, TXiUtilisateur*) {
            Recus.push_back({AGenre, AIdent});
        }
        std::vector<std::pair<TypeGenreModifBU, uint32_t>> Recus;
    } a, b;
    TListeNotifiersUtilisateurs& liste = NotifiersChangementUtilisateurs();
    liste.Abonner(Methode<&TPointAccesEssai::SurChangementUtilisateur>(&a));
    liste.Abonner(Methode<&TPointAccesEssai::SurChangementUtilisateur>(&b));
    liste.Notifier(GM_Modification, 12, nullptr);
    liste.Desabonner(Methode<&TPointAccesEssai::SurChangementUtilisateur>(&a));
    liste.Desabonner(Methode<&TPointAccesEssai::SurChangementUtilisateur>(&b));
    EXPECT_EQ(liste.Nombre(), 0u);
    for (auto* p : {&a, &b}) EXPECT_EQ(p->Recus, (std::vector<std::pair<TypeGenreModifBU, uint32_t>>{{GM_Modification, 12}}));
}
