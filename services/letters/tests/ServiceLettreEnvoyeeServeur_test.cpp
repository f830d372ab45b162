// The sent letters behind the data server, called by logged-in clients over real loopback
// connections: a letter recorded with its document, fetched, deleted before a date; what a
// deletion takes with it; the file-deletion mode; letters without a document; a deleted guardian
// detached; refusals decoded with nothing changed on disk or in the tables.

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "server/core/ModeExclusif.h"
#include "services/letters/tests/LettresEnvoyeesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/people/TableBrv_Responsable.h"

#include <functional>
#include <gtest/gtest.h>

TLX_CLASS_IMPL(TConfigurationLettresEssai)
TLX_CLASS_IMPL(TInstanciateurLettresEssai)

namespace {

using namespace essai_serveur;
namespace fs = std::filesystem;

const TDateTime kRentree = EncodeDate(2025, 9, 1);

class LettresEnvoyeesServeur : public essai_services::TServeurBaseEssai<TBaseLettresEnvoyeesEssai> {
protected:
    void Connecter() {
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
        Vues = Notifications(*Autre);
    }
    void UnCommit(const char* ALibelle, const std::function<void()>& AAppel) {
        SCOPED_TRACE(ALibelle);
        AAppel();
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + 1; }));
        Vues = Notifications(*Autre);
    }
    ComPtr<IServiceLettreEnvoyee> Lettres(bool ABrut = false) {
        return Distant<IServiceLettreEnvoyee>(*Auteur, ABrut);
    }
    uint32_t Creer(const String& ANom, TDateTime ADate, const std::string& AContenu = "%PDF") {
        uint32_t n = 0;
        Lettres()->Creer(ANom, FluxDocumentsEssai(AContenu).get(), GIM_Eleve, u"Mme Durand", 0, GIM_Eleve,
                         u"Léa Durand", u"4A", 0, CM_Retard, ADate, u"Retard", 0, B.Principal,
                         {MLE_Lettre, MLE_Courriel}, PVQ_TLX, n);
        return n;
    }
    std::string Document(TClientServeurEssai& AClient, uint32_t ALettre) {
        TFluxSerialisable* flux = nullptr;
        Distant<IServiceLettreEnvoyeeServeur>(AClient)->RecupererStreamFichier(ALettre, flux);
        std::unique_ptr<TFluxSerialisable> garde(flux);
        return flux ? ContenuDocumentsEssai(*flux) : std::string("<none>");
    }
    TClientServeurEssai* Auteur = nullptr;
    TClientServeurEssai* Autre = nullptr;
    size_t Vues = 0;
};

} // namespace

TEST_F(LettresEnvoyeesServeur, LettersAreRecordedWithTheirDocumentAndDeletedBeforeADateKeepingThoseOnIt) {
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    Connecter();
    uint32_t ancienne = 0, limite = 0, recente = 0;
    const uintmax_t taille = TailleBase();
    UnCommit("an old letter", [&] {
        Lettres()->Creer(u"Absence Durand.pdf", FluxDocumentsEssai("%PDF-1").get(), GIM_Eleve, u"Léa Durand",
                         eleve, GIM_Eleve, u"Léa Durand", u"4A", eleve, CM_Absence, kRentree - 10, u"Absence",
                         0, B.Principal, {MLE_Courriel}, PVQ_TLX, ancienne);
    });
    EXPECT_GT(TailleBase(), taille) << "journaled";
    UnCommit("one sent on the date", [&] { limite = Creer(u"Retard.pdf", kRentree); });
    UnCommit("a recent one", [&] { recente = Creer(u"Retard 2.pdf", kRentree + 3, "%PDF-3"); });
    const TypeLettreEnvoyeeCP l = B.Lettre(ancienne);
    EXPECT_EQ(l.NumeroCible, eleve);
    EXPECT_EQ(l._GenreCible, int32_t(GIM_Eleve));
    EXPECT_EQ(l._Categorie, int32_t(CM_Absence));
    EXPECT_EQ(l.NumeroEntete, B.Principal);
    EXPECT_EQ(l.Media, TypeMediaLettreEnvoyee{MLE_Courriel});
    EXPECT_EQ(LireFichierDocumentsEssai(B.Racine() / "Absence Durand.pdf"), "%PDF-1");
    EXPECT_EQ(B.Base()->XiFichierExterne()->NomFichier(l.NumeroFichierExterne), u"Absence Durand.pdf");

    // A consulting user fetches a document.
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    EXPECT_EQ(Document(lecteur, recente), "%PDF-3");

    UnCommit("the setters", [&] { Lettres()->ModifierDateEnvoi(recente, kRentree + 4); });
    EXPECT_EQ(B.Lettre(recente).DateEnvoi, kRentree + 4);
    UnCommit("before the date", [&] { Lettres()->SupprimerToutesAvant(kRentree, OOT_AnnulerSiErreur); });
    EXPECT_FALSE(B.Base()->XiLettreEnvoyee()->Existe(ancienne));
    EXPECT_TRUE(B.Base()->XiLettreEnvoyee()->Existe(limite)) << "sent exactly on the date: kept";
    EXPECT_TRUE(B.Base()->XiLettreEnvoyee()->Existe(recente));
    EXPECT_FALSE(fs::exists(B.Racine() / "Absence Durand.pdf")) << "its file went with it";
    EXPECT_EQ(B.Base()->XiFichierExterne()->NombreArticles(), 2u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiLettreEnvoyee()->NombreArticles(), 2u);
    EXPECT_EQ(r->XiFichierExterne()->NombreArticles(), 2u);
    TypeLettreEnvoyeeCP relu{};
    r->XiLettreEnvoyee()->LireArticle(r->XiLettreEnvoyee()->NumeroDeIdent(B.Lettre(recente).Ident), relu);
    EXPECT_EQ(relu.DateEnvoi, kRentree + 4);
    EXPECT_EQ(relu.NomCible, u"Léa Durand");
}

TEST_F(LettresEnvoyeesServeur, ADeletionTakesTheCommunicationsAndTheRequestsLinkAndFollowsTheFileMode) {
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t premiere = B.NouvelleLettre(u"Un.pdf", kRentree);
    const uint32_t seconde = B.NouvelleLettre(u"Deux.pdf", kRentree);
    const uint32_t communication = B.NouvelleCommunication(eleve);
    B.Service<IServiceCommunication>()->ModifierLettreEnvoyee(communication, premiere);
    const uint32_t demande = B.NouvelleDemande(premiere);
    Connecter();

    UnCommit("the first deleted", [&] { Lettres()->Supprimer(premiere); });
    EXPECT_FALSE(B.Base()->XiCommunication()->Existe(communication));
    EXPECT_EQ((B.Ligne<TypeInfosDemandeRemplacement>(B.Base()->XiInfosDemandeRemplacement(), demande)
                   .NumeroLettreEnvoyee),
              0u);
    EXPECT_FALSE(fs::exists(B.Racine() / "Un.pdf"));

    bool precedent = false;
    Lettres()->ChangeModeSuppressionFichierExterne(false, precedent);
    EXPECT_TRUE(precedent) << "on from the service's creation";
    const uint32_t fichier = B.Lettre(seconde).NumeroFichierExterne;
    UnCommit("the second deleted with the mode off", [&] { Lettres()->Supprimer(seconde); });
    EXPECT_FALSE(B.Base()->XiFichierExterne()->Existe(fichier)) << "its file row goes";
    EXPECT_TRUE(fs::exists(B.Racine() / "Deux.pdf")) << "its file stays";
    Lettres()->ChangeModeSuppressionFichierExterne(precedent, precedent);
    EXPECT_FALSE(precedent);
    const auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiLettreEnvoyee()->NombreArticles(), 0u);
    EXPECT_EQ(relue->BaseXi->XiCommunication()->NombreArticles(), 0u);
}

// The server's own code makes a letter without a document: a file row of size 0 named after the
// template, numbered on; no peer may call it.
TEST_F(LettresEnvoyeesServeur, LettersWithoutDocumentNameTheirRowAfterTheTemplateAndOnlyTheServerMakesThem) {
    ComPtr<IServiceLettreEnvoyeeLocal> local = B.Service<IServiceLettreEnvoyeeLocal>();
    uint32_t a = 0, b = 0;
    for (uint32_t* n : {&a, &b})
        local->CreerSansFichier(GIM_Eleve, u"Mme Durand", 0, GIM_Eleve, u"Léa", u"4A", 0, CM_Conseil,
                                kRentree, u"Convocation", 0, {MLE_Lettre}, PVQ_TLX, *n);
    TXiFichierExterne* fichiers = B.Base()->XiFichierExterne();
    EXPECT_EQ(fichiers->NomFichier(B.Lettre(a).NumeroFichierExterne), u"Convocation_SansFichier_1");
    EXPECT_EQ(fichiers->NomFichier(B.Lettre(b).NumeroFichierExterne), u"Convocation_SansFichier_2");
    EXPECT_EQ(B.Lettre(a).NumeroEntete, 0u);
    EXPECT_FALSE(fs::exists(B.Racine())) << "no file written";
    TFluxSerialisable* flux = nullptr;
    try {
        B.Service<IServiceLettreEnvoyeeServeur>()->RecupererStreamFichier(a, flux);
        ADD_FAILURE() << "a document read without a file";
    } catch (EResultat& e) {
        ComPtr<IResultat> r;
        e.GetResultat(r);
        const auto* fichier = ObjetDe<TResultatFichierExterne>(r.get());
        ASSERT_TRUE(fichier);
        EXPECT_EQ(fichier->Code(), CodeFichierExterneInexistant);
    }
    delete flux;

    Connecter();
    const uintmax_t taille = TailleBase();
    uint32_t n = 0;
    EXPECT_EQ(MessageDuRefus([&] {
                  Distant<IServiceLettreEnvoyeeLocal>(*Auteur, true)
                      ->CreerSansFichier(GIM_Eleve, u"x", 0, GIM_Eleve, u"x", u"x", 0, CM_Absence, kRentree,
                                         u"T", 0, {}, PVQ_TLX, n);
              }),
              u"L'invocation à distance n'est pas autorisée pour ce type de service");
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(B.Base()->XiLettreEnvoyee()->NombreArticles(), 2u);
}

// A template's label is free text: the row of a letter without document is still named after it,
// with what a file name cannot hold replaced.
TEST_F(LettresEnvoyeesServeur, ALetterWithoutDocumentIsRecordedWhateverItsTemplatesLabelHolds) {
    ComPtr<IServiceLettreEnvoyeeLocal> local = B.Service<IServiceLettreEnvoyeeLocal>();
    TXiFichierExterne* fichiers = B.Base()->XiFichierExterne();
    const struct {
        String Libelle, Nom;
    } cas[] = {
        {u"Absence : 1er envoi", u"Absence _ 1er envoi_SansFichier_1"},
        {u"Retenue 1/2 journée", u"Retenue 1_2 journée_SansFichier_1"},
        {u"..\\Convocation", u".._Convocation_SansFichier_1"},
        {u"Absence : 1er envoi", u"Absence _ 1er envoi_SansFichier_2"},
        {u"Absence _ 1er envoi", u"Absence _ 1er envoi_SansFichier_3"},
        {u"", u"_SansFichier_1"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        uint32_t n = 0;
        local->CreerSansFichier(GIM_Responsable, u"Mme Durand", 0, GIM_Eleve, u"Léa", u"4A", 0, CM_Absence,
                                kRentree, c.Libelle, 0, {MLE_Lettre}, PVQ_TLX, n);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(B.Lettre(n).LibelleLettreType, c.Libelle) << "the label as sent";
        TypeFichierExterne f{};
        fichiers->LireArticle(B.Lettre(n).NumeroFichierExterne, f);
        EXPECT_EQ(f.CheminRelatif, c.Nom);
        EXPECT_EQ(f.Taille, 0);
    }
    EXPECT_FALSE(fs::exists(B.Racine())) << "no file written";
}

// A guardian deleted through his service was the recipient of one letter and the subject of
// another: both lose his number and keep his name.
TEST_F(LettresEnvoyeesServeur, ADeletedGuardianLeavesHisLettersWithTheirNames) {
    uint32_t responsable = 0;
    B.Service<IServiceResponsable>()->Creer(u"Durand", u"Anne", u"", 0, responsable);
    const uint32_t a = B.NouvelleLettre(u"A.pdf", kRentree, GIM_Responsable, responsable, 0);
    const uint32_t c = B.NouvelleLettre(u"C.pdf", kRentree, GIM_Responsable, 0, responsable);
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    ASSERT_EQ(eleve, responsable) << "a pupil of the guardian's number";
    const uint32_t autre = B.NouvelleLettre(u"E.pdf", kRentree, GIM_Eleve, eleve, eleve);
    Connecter();
    UnCommit("the guardian deleted", [&] { Distant<IServiceResponsable>(*Auteur)->Supprimer(responsable); });
    EXPECT_FALSE(B.Base()->XiResponsable()->Existe(responsable));
    EXPECT_EQ(B.Lettre(a).NumeroDestinataire, 0u);
    EXPECT_EQ(B.Lettre(c).NumeroCible, 0u);
    EXPECT_EQ(B.Lettre(a).NomDestinataire, u"Mme Durand");
    EXPECT_EQ(B.Lettre(c).NomCible, u"Léa Durand");
    EXPECT_EQ(B.Lettre(autre).NumeroCible, eleve) << "another kind's number of the same value stays";
}

TEST_F(LettresEnvoyeesServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t lettre = B.NouvelleLettre(u"Gardee.pdf", kRentree);
    const uint32_t supprimee = B.NouvelleLettre(u"Supprimee.pdf", kRentree);
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    Connecter();
    ComPtr<IServiceLettreEnvoyee> lettres = Lettres();
    ComPtr<IServiceLettreEnvoyee> brut = Lettres(true);
    UnCommit("deleted elsewhere", [&] { Distant<IServiceLettreEnvoyee>(*Autre)->Supprimer(supprimee); });
    const uintmax_t taille = TailleBase();
    const uint32_t nombre = B.Base()->XiLettreEnvoyee()->NombreArticles();
    const uint32_t fichiers = B.Base()->XiFichierExterne()->NombreArticles();
    // An ident of another table that names no letter.
    const uint32_t etranger = B.Base()->XiEntete()->IdentDeNumero(B.Principal) + 1000;
    ASSERT_EQ(B.Base()->XiLettreEnvoyee()->NumeroDeIdent(etranger), 0u);

    auto creer = [&](IServiceLettreEnvoyee* AService, const String& ANom, TFluxSerialisable* AFlux,
                     TypeGenreIndividuMessage AGenre = GIM_Eleve,
                     TypeCategorieMessage ACategorie = CM_Absence, TypeProduitMessage AProduit = PVQ_TLX) {
        uint32_t n = 0;
        AService->Creer(ANom, AFlux, AGenre, u"x", 0, GIM_Eleve, u"x", u"x", 0, ACategorie, kRentree, u"T", 0,
                        0, {}, AProduit, n);
    };
    const auto flux = FluxDocumentsEssai("%PDF");
    const String contexte = u"Contexte d'appel incorrect";
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    };
    const Cas cas[] = {
        {"a consulting user's letter",
         [&] { creer(Distant<IServiceLettreEnvoyee>(lecteur).get(), u"L.pdf", flux.get()); }},
        {"a consulting user's deletion", [&] { Distant<IServiceLettreEnvoyee>(lecteur)->Supprimer(lettre); }},
        {"no file name", [&] { creer(lettres.get(), u"", flux.get()); }, contexte},
        {"no stream", [&] { creer(lettres.get(), u"L.pdf", nullptr); }, contexte},
        {"a name climbing out of the root", [&] { creer(lettres.get(), u"..\\..\\evade.pdf", flux.get()); },
         contexte},
        {"a name with a parent part", [&] { creer(lettres.get(), u"a/../../evade.pdf", flux.get()); },
         contexte},
        {"an absolute name", [&] { creer(lettres.get(), u"/tmp/evade.pdf", flux.get()); }, contexte},
        {"a category beyond its range",
         [&] { creer(lettres.get(), u"L.pdf", flux.get(), GIM_Eleve, TypeCategorieMessage(60)); },
         u"Valeur hors limites"},
        {"a product beyond its range",
         [&] { creer(lettres.get(), u"L.pdf", flux.get(), GIM_Eleve, CM_Absence, TypeProduitMessage(77)); },
         u"Valeur hors limites"},
        // A kind beyond its range names no table: its number cannot be read.
        {"a recipient kind beyond its range",
         [&] { creer(lettres.get(), u"L.pdf", flux.get(), TypeGenreIndividuMessage(9)); }},
        {"a detached kind beyond its range",
         [&] { lettres->GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage(9), 0); }},
        {"an unknown template on a new letter",
         [&] {
             uint32_t n = 0;
             lettres->Creer(u"L.pdf", flux.get(), GIM_Eleve, u"x", 0, GIM_Eleve, u"x", u"x", 0, CM_Absence,
                            kRentree, u"T", 999999, 0, {}, PVQ_TLX, n);
         }},
        {"an unknown letter", [&] { brut->Supprimer(999999); }},
        {"another table's ident", [&] { brut->ModifierDateEnvoi(etranger, kRentree); }},
        {"a letter another client just deleted", [&] { lettres->ModifierMedia(supprimee, {MLE_Lettre}); }},
        {"an unknown letter in an array deletion",
         [&] {
             lettres->SupprimerTableau(std::vector<uint32_t>{lettre, supprimee}, OOT_ContinuerSiErreur);
         }},
        {"an unknown template", [&] { brut->ModifierLettreType(B.Lettre(lettre).Ident, 999999); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_NE(message.find(c.Attendu), String::npos) << ToUtf8(message);
        }
    }
    // The server's own code is refused an unknown template before the document is written.
    uint32_t n = 0;
    EXPECT_THROW(B.Service<IServiceLettreEnvoyee>()->Creer(u"L.pdf", flux.get(), GIM_Eleve, u"x", 0,
                                                           GIM_Eleve, u"x", u"x", 0, CM_Absence, kRentree,
                                                           u"T", 999999, 0, {}, PVQ_TLX, n),
                 Exception);
    EXPECT_FALSE(fs::exists(B.Racine() / "L.pdf"));
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiLettreEnvoyee()->NombreArticles(), nombre);
    EXPECT_TRUE(B.Base()->XiLettreEnvoyee()->Existe(lettre));
    EXPECT_EQ(B.Base()->XiFichierExterne()->NombreArticles(), fichiers);
    EXPECT_FALSE(fs::exists(B.Racine().parent_path().parent_path() / "evade.pdf"));
    EXPECT_FALSE(fs::exists("/tmp/evade.pdf"));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A name is one file on disk whatever its separators and "." parts: a letter whose name is another
// spelling of a stored letter's is refused with nothing written, so the stored letter keeps its
// document; a name that is another file is recorded beside it.
TEST_F(LettresEnvoyeesServeur, AnotherSpellingOfAStoredLettersNameNeverWritesOverItsDocument) {
    const uint32_t gardee = B.NouvelleLettre(u"Courriers 4A/Retard Durand.pdf", kRentree, GIM_Eleve, 0, 0, "%PDF-garde");
    Connecter();
    const uint32_t fichiers = B.Base()->XiFichierExterne()->NombreArticles();
    const uintmax_t taille = TailleBase();
    for (const char16_t* nom : {u"Courriers 4A\\Retard Durand.pdf", u"./Courriers 4A/Retard Durand.pdf",
                                u"Courriers 4A/./Retard Durand.pdf", u".\\Courriers 4A\\.\\Retard Durand.pdf",
                                u"courriers 4a/retard durand.pdf", u"Courriers 4A//Retard Durand.pdf"}) {
        SCOPED_TRACE(ToUtf8(nom));
        EXPECT_FALSE(MessageDuRefus([&] { Creer(nom, kRentree, "%PDF-ecrase"); }).empty()) << "refused";
        EXPECT_EQ(Document(*Autre, gardee), "%PDF-garde");
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(B.Base()->XiFichierExterne()->NombreArticles(), fichiers);
    EXPECT_EQ(LireFichierDocumentsEssai(B.Racine() / "Courriers 4A" / "Retard Durand.pdf"), "%PDF-garde");

    uint32_t autre = 0;
    UnCommit("another file of the folder", [&] { autre = Creer(u".\\Courriers 4A\\Retard Durand 2.pdf", kRentree, "%PDF-2"); });
    EXPECT_EQ(Document(*Autre, autre), "%PDF-2");
    EXPECT_EQ(Document(*Autre, gardee), "%PDF-garde");
}

// The change of year deletes the letters sent before its date and keeps their files: a letter of
// the new year under one of those names is recorded beside the kept file, never over it.
TEST_F(LettresEnvoyeesServeur, ALetterNamedAsAKeptFileOfTheFormerYearIsWrittenBesideIt) {
    B.NouvelleLettre(u"Retard.pdf", kRentree - 300, GIM_Eleve, 0, 0, "%PDF-2024");
    B.NouvelleLettre(u"2024.06/Retard", kRentree - 300, GIM_Eleve, 0, 0, "%PDF-juin");
    Connecter();
    bool mode = true;
    UnCommit("the former year's letters", [&] {
        EXPECT_EQ(Lettres()->ChangeModeSuppressionFichierExterne(false, mode), nullptr);
        Lettres()->SupprimerToutesAvant(kRentree, OOT_AnnulerSiErreur);
        Lettres()->ChangeModeSuppressionFichierExterne(mode, mode);
    });
    ASSERT_EQ(B.Base()->XiLettreEnvoyee()->NombreArticles(), 0u);
    ASSERT_EQ(B.Base()->XiFichierExterne()->NombreArticles(), 0u);

    uint32_t premiere = 0, seconde = 0, sansExtension = 0;
    UnCommit("a new letter of that name", [&] { premiere = Creer(u"Retard.pdf", kRentree + 5, "%PDF-2025"); });
    UnCommit("and another", [&] { seconde = Creer(u"Retard.pdf", kRentree + 6, "%PDF-2025-2"); });
    UnCommit("a name whose folder has a dot", [&] { sansExtension = Creer(u"2024.06/Retard", kRentree + 7, "%PDF-sept"); });
    EXPECT_EQ(LireFichierDocumentsEssai(B.Racine() / "Retard.pdf"), "%PDF-2024") << "kept";
    EXPECT_EQ(LireFichierDocumentsEssai(B.Racine() / "2024.06" / "Retard"), "%PDF-juin") << "kept";
    TXiFichierExterne* fichiers = B.Base()->XiFichierExterne();
    EXPECT_EQ(fichiers->NomFichier(B.Lettre(premiere).NumeroFichierExterne), u"Retard_2.pdf");
    EXPECT_EQ(fichiers->NomFichier(B.Lettre(seconde).NumeroFichierExterne), u"Retard_3.pdf");
    EXPECT_EQ(fichiers->NomFichier(B.Lettre(sansExtension).NumeroFichierExterne), u"Retard_2");
    EXPECT_EQ(Document(*Autre, premiere), "%PDF-2025");
    EXPECT_EQ(Document(*Autre, seconde), "%PDF-2025-2");
    EXPECT_EQ(Document(*Autre, sansExtension), "%PDF-sept");
}

// Modifications collect every failure; deletions only those carrying a result, an unknown letter
// leaving the whole array at once whatever the option.
TEST_F(LettresEnvoyeesServeur, ArrayFormsCollectOrLeaveAsTheirKindSays) {
    const uint32_t a = B.NouvelleLettre(u"A.pdf", kRentree), c = B.NouvelleLettre(u"C.pdf", kRentree);
    ComPtr<IServiceLettreEnvoyee> s = B.Service<IServiceLettreEnvoyee>();
    const std::vector<uint32_t> trois{a, 999999, c};
    const ComPtr<IResultat> r = s->ModifierMediaTableau(trois, {MLE_Courriel}, OOT_ContinuerSiErreur);
    EXPECT_TRUE(r);
    EXPECT_EQ(B.Lettre(a).Media, TypeMediaLettreEnvoyee{MLE_Courriel});
    EXPECT_EQ(B.Lettre(c).Media, TypeMediaLettreEnvoyee{MLE_Courriel});
    EXPECT_THROW(s->ModifierLettreTypeTableau(trois, 0, OOT_ContinuerSiErreur), Exception);
    EXPECT_THROW(s->SupprimerTableau(trois, OOT_ContinuerSiErreurRetourSucces), Exception);
    EXPECT_TRUE(B.Base()->XiLettreEnvoyee()->Existe(c));
    EXPECT_TRUE(fs::exists(B.Racine() / "A.pdf")) << "the whole array undone";
    EXPECT_FALSE(s->SupprimerTableau({}, OOT_ContinuerSiErreur));
    EXPECT_TRUE(s->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces));
    EXPECT_FALSE(s->SupprimerToutes(OOT_AnnulerSiErreur));
    EXPECT_EQ(B.Base()->XiLettreEnvoyee()->NombreArticles(), 0u);
    EXPECT_FALSE(fs::exists(B.Racine() / "C.pdf"));
}

// While another connection holds the base in exclusive mode, a letter's document is still
// fetched, but no letter changes.
TEST_F(LettresEnvoyeesServeur, ADocumentIsFetchedWhileAnotherConnectionHoldsTheBase) {
    const uint32_t lettre = B.NouvelleLettre(u"Exclusif.pdf", kRentree, GIM_Eleve, 0, 0, "%PDF-x");
    Connecter();
    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(detenteur.EnvoyerOrdre(demande));
    ASSERT_TRUE(demande.Accepte);
    EXPECT_EQ(Document(*Auteur, lettre), "%PDF-x");
    EXPECT_EQ(MessageDuRefus([&] { Lettres()->ModifierDateEnvoi(lettre, kRentree + 1); }),
              u"Opération impossible : un autre utilisateur travaille en mode exclusif.");
    EXPECT_EQ(B.Lettre(lettre).DateEnvoi, kRentree);
}

// A pupil carried into the new year loses the letters about him; those he received stay.
TEST_F(LettresEnvoyeesServeur, APupilsChangeOfYearDeletesTheLettersAboutHim) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t sur = B.NouvelleLettre(u"Sur.pdf", kRentree, GIM_Eleve, 0, eleve);
    const uint32_t a = B.NouvelleLettre(u"A.pdf", kRentree, GIM_Eleve, eleve, 0);
    const double p = b->ParametresAnnee()->PremiereDate(), d = b->ParametresAnnee()->DerniereDate();
    B.Service<IServiceEleve>()->TtSurChangementAnneeScolaire(eleve, true, false, false, false, false,
                                                             TDateTime(p - 364), TDateTime(d - 364));
    EXPECT_FALSE(b->XiLettreEnvoyee()->Existe(sur));
    EXPECT_FALSE(fs::exists(B.Racine() / "Sur.pdf"));
    EXPECT_EQ(B.Lettre(a).NumeroDestinataire, eleve);
}
