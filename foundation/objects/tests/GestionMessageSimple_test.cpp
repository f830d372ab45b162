#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

struct TAppel {
    bool Afficher;
    String Message, Titre;
    TypeGenreMessageSimple Genre;
    TypeBoutonsMessageSimple Boutons;
    TControl* Controle;
    bool LargeurAuto, Attendre;
    uint32_t Delai;
};

// A handler that records what it is given and answers its own number.
class TGestionTest : public TObjetInterfacable, public virtual IGestionMessageSimple {
    TLX_INTERFACES(IGestionMessageSimple)
public:
    using inherited = TObjetInterfacable;
    explicit TGestionTest(int32_t AReponse) : TObjetInterfacable(true), FReponse(AReponse) {}
    int32_t MessageSimple(bool AAfficher, const String& AMessage, const String& ATitre,
                          TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                          TControl* AControle, bool ALargeurAuto, bool AAttendre) override {
        Dernier = {AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, ALargeurAuto, AAttendre, 0};
        return FReponse;
    }
    void MessageSimpleSansRetour(const String& AMessage, const String& ATitre, uint32_t ADelai,
                                 TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                                 bool AAttendre) override {
        Dernier = {false, AMessage, ATitre, AGenre, ABoutons, nullptr, false, AAttendre, ADelai};
    }
    bool GetIndicateur() override { return true; }
    TAppel Dernier{};

private:
    int32_t FReponse;
};

const String SDesequilibre = u"Opération en file d'attente ou pile déséquilibrée";

class MessagesSimples : public ::testing::Test {
protected:
    void SetUp() override { TSingletonDictionnaireExtensions::ViderExtensions(); }
    void TearDown() override { TSingletonDictionnaireExtensions::ViderExtensions(); }
    ComPtr<IPileGestionMessageSimple> Enregistrer(IGestionMessageSimple* AGestion) {
        ComPtr<IPileGestionMessageSimple> pile(new TPileGestionMessageSimple(AGestion));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
        return pile;
    }
    static int32_t Montrer() {
        return MessageSimple(true, u"Voulez-vous arrêter ?", u"", GMS_Question, {BMS_Oui, BMS_Non}, nullptr,
                             false, true);
    }
};

TEST_F(MessagesSimples, WithoutStackTheAnswerIsYesAndNothingIsShown) {
    EXPECT_EQ(Montrer(), 6);
    EXPECT_NO_THROW(MessageSimpleSansRetour(u"m", u"", 2500, GMS_Information, {BMS_OK}, false));
}

TEST_F(MessagesSimples, ArgumentsPassUnchangedToTheTopHandler) {
    ComPtr<TGestionTest> gestion(new TGestionTest(7));
    Enregistrer(gestion.get());
    TControl* controle = reinterpret_cast<TControl*>(0x1234);
    EXPECT_EQ(
        MessageSimple(false, u"Saisie", u"Saisie incorrecte", GMS_Erreur, {BMS_OK}, controle, true, false),
        7);
    const TAppel& a = gestion->Dernier;
    EXPECT_FALSE(a.Afficher);
    EXPECT_EQ(a.Message, u"Saisie");
    EXPECT_EQ(a.Titre, u"Saisie incorrecte");
    EXPECT_EQ(a.Genre, GMS_Erreur);
    EXPECT_EQ(a.Boutons, TypeBoutonsMessageSimple{BMS_OK});
    EXPECT_EQ(a.Controle, controle);
    EXPECT_TRUE(a.LargeurAuto);
    EXPECT_FALSE(a.Attendre);

    MessageSimpleSansRetour(u"Rapport", u"Titre", 5000, GMS_Boite, {BMS_OuiPourTous, BMS_NonPourTous}, true);
    EXPECT_EQ(a.Message, u"Rapport");
    EXPECT_EQ(a.Delai, 5000u);
    EXPECT_EQ(a.Boutons, (TypeBoutonsMessageSimple{BMS_OuiPourTous, BMS_NonPourTous}));
    EXPECT_EQ(*a.Boutons.Data(), 0xC0); // one byte, bit per button
    EXPECT_TRUE(a.Attendre);
}

TEST_F(MessagesSimples, PushedHandlersAnswerLastFirstUntilTheStackIsEmpty) {
    ComPtr<IPileGestionMessageSimple> pile = Enregistrer(new TGestionTest(1));
    pile->Empiler(new TGestionTest(2));
    EXPECT_EQ(Montrer(), 2);
    pile->Depiler();
    EXPECT_EQ(Montrer(), 1);
    pile->Depiler();
    try {
        Montrer();
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), SDesequilibre);
    }
    EXPECT_THROW(MessageSimpleSansRetour(u"m", u"", 0, GMS_Information, {}, false), EListError);
    EXPECT_THROW(pile->Depiler(), EListError);

    pile->Empiler(nullptr); // a null entry answers yes and shows nothing
    EXPECT_EQ(Montrer(), 6);
    EXPECT_FALSE(pile->GetIndicateur());
}

TEST_F(MessagesSimples, PoppedHandlerIsReleased) {
    ComPtr<IPileGestionMessageSimple> pile(new TPileGestionMessageSimple());
    auto* gestion = new TGestionTest(3);
    pile->Empiler(gestion);
    EXPECT_EQ(gestion->CompteurReferences(), 1);
    gestion->_AddRef();
    pile->Depiler();
    EXPECT_EQ(gestion->CompteurReferences(), 1);
    gestion->_Release();
}

String g_recu;
int32_t Repondre(const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre) {
    g_recu = AMessage + u"|" + ATitre + u"|" + IntToStr(AGenre);
    return 2;
}
void Noter(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_recu = u"sans retour " + AMessage;
}

TEST_F(MessagesSimples, CallbackHandler) {
    Enregistrer(new TGestionMessageSimpleCallback(&Repondre, true, &Noter));
    EXPECT_EQ(Montrer(), 2);
    EXPECT_EQ(g_recu, u"Voulez-vous arrêter ?||1");
    MessageSimpleSansRetour(u"fin", u"", 2500, GMS_Information, {BMS_OK}, false);
    EXPECT_EQ(g_recu, u"sans retour fin");
    EXPECT_TRUE(GetPileGestionMessageSimple()->GetIndicateur() == false);

    ComPtr<IGestionMessageSimple> vide(new TGestionMessageSimpleCallback(nullptr, true, nullptr));
    GetPileGestionMessageSimple()->Empiler(vide.get());
    g_recu.clear();
    EXPECT_EQ(Montrer(), 6);
    MessageSimpleSansRetour(u"rien", u"", 2500, GMS_Information, {BMS_OK}, false);
    EXPECT_EQ(g_recu, u"");
    EXPECT_TRUE(vide->GetIndicateur());
}

TEST_F(MessagesSimples, OtherThreadsShowNothing) {
    ComPtr<TGestionTest> gestion(new TGestionTest(7));
    Enregistrer(gestion.get());
    int32_t reponse = 0;
    bool pile = true;
    std::thread([&] {
        reponse = Montrer();
        pile = bool(GetPileGestionMessageSimple());
    }).join();
    EXPECT_EQ(reponse, 6);
    EXPECT_FALSE(pile);
    EXPECT_EQ(gestion->Dernier.Message, u"");
}

} // namespace
