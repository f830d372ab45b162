// Letter templates behind the data server, called by logged-in clients over real loopback
// connections: a template made with its file in the base's file store (kind 2, reference copies
// under kind 11), read back while another connection holds the base alone, detached from what
// names it and deleted with its file, each change one commit the other client receives and a copy
// of the base file replays; refusals come back decoded with nothing written, on disk or in the
// tables.

#include "services/letters/ServiceLettreEnvoyee.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "services/letters/ServiceLettreType.h"
#include "services/letters/tests/CourriersEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "storedtables/tables/NetTableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using namespace essai_serveur;

// The letters' base with the file store and the template service.
struct TBaseLettresTypesEssai : TBaseCourriersEssai {
    TBaseLettresTypesEssai() {
        Base()->FichiersExternes->SetInstanciateurConfiguration(Instanciateur.get());
        Base()->FichiersExternes->InitialiserConfiguration(Dossier.Nom("ecole"));
        CreerServicesDocuments(Liste.get(), Base(), Controle.get());
        TServiceInvocable::Creer<TServiceLettreType>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceLettreEnvoyee>(Liste.get(), Base());
    }
    TXiLettreType* Lettres() const { return Base()->XiLettreType(); }
    TypeLettreTypeCP Lettre(uint32_t N) const { return Ligne<TypeLettreTypeCP>(Lettres(), N); }
    fs::path Racine(uint32_t AGenre) const {
        return fs::path(ToUtf8(Base()->FichiersExternes->GetRepertoireRacine(AGenre)));
    }
    fs::path FichierDe(uint32_t N) const {
        return fs::path(ToUtf8(Base()->FichiersExternes->CheminComplet(Lettre(N).NumeroFichierExterne)));
    }
    // A user's template for guardians about a pupil, made in process.
    uint32_t NouvelleLettre(const String& ALibelle, const std::string& AContenu = "modele") {
        uint32_t n = 0;
        Service<IServiceLettreType>()->Creer(ALibelle + u".COU", FluxDocumentsEssai(AContenu).get(), OCLT_Utilisateur,
                                             ALibelle, CM_Absence, 0, 0, EncodeDate(2025, 9, 1), GIM_Responsable,
                                             GIM_Eleve, false, TypeProduitsMessage{PVQ_TLX}, {}, n);
        return n;
    }

    // The templates' kind and their reference copies', under "<base>.fichiers".
    ComPtr<TInstanciateurDocumentsEssai> Instanciateur{new TInstanciateurDocumentsEssai(
        {{TXiLettreType::GenreFichierLettresTypes, u"Courrier"}, {TXiLettreType::GenreFichierOriginaux, u"Originaux"}})};
    ComPtr<TControleBaseDocumentsEssai> Controle{new TControleBaseDocumentsEssai};
};

class LettreTypeServeur : public essai_services::TServeurBaseEssai<TBaseLettresTypesEssai> {
protected:
    // Two modifying clients logged in; the other's count of commits taken.
    void Connecter() {
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
        Vues = Notifications(*Autre);
    }
    // AAppel is one commit the other client receives.
    void UnCommit(const char* ALibelle, const std::function<void()>& AAppel) {
        SCOPED_TRACE(ALibelle);
        AAppel();
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + 1; }));
        Vues = Notifications(*Autre);
    }
    // The file of the template as a client fetches it.
    std::string Recuperer(TClientServeurEssai& AClient, uint32_t ALettre) {
        TFluxSerialisable* flux = nullptr;
        Distant<IServiceLettreTypeServeur>(AClient)->RecupererStreamFichier(ALettre, flux);
        std::unique_ptr<TFluxSerialisable> garde(flux);
        return flux ? ContenuDocumentsEssai(*flux) : std::string("(none)");
    }
    // Writes straight to the tables are commits too: count from after they arrived.
    void Rattraper() {
        essaitcp::Traiter(50);
        Vues = Notifications(*Autre);
    }
    TClientServeurEssai* Auteur = nullptr;
    TClientServeurEssai* Autre = nullptr;
    size_t Vues = 0;
};

} // namespace

TEST_F(LettreTypeServeur, ATemplateMadeWithItsFileIsReadInExclusiveModeThenDeletedWithWhatNamesIt) {
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    Connecter();
    ComPtr<IServiceLettreType> lettres = Distant<IServiceLettreType>(*Auteur);
    const uintmax_t taille = TailleBase();
    uint32_t lettre = 0, rappel = 0;
    UnCommit("made with its file", [&] {
        lettres->Creer(u"Convocation.COU", FluxDocumentsEssai("{\\rtf1 Convocation}").get(), OCLT_Utilisateur,
                       u"Convocation", CM_Conseil, 0, 7, EncodeDate(2025, 9, 2), GIM_Responsable, GIM_Eleve, true,
                       TypeProduitsMessage{PVQ_TLX}, TypeOptionsVisibiliteMessage{OVM_Eleves, OVM_VS}, lettre);
    });
    EXPECT_GT(TailleBase(), taille) << "journaled";
    const TypeLettreTypeCP l = B.Lettre(lettre);
    EXPECT_EQ(l.Libelle, u"Convocation");
    EXPECT_EQ(l._Categorie, int32_t(CM_Conseil));
    EXPECT_EQ(l._GenreDestinataire, int32_t(GIM_Responsable));
    EXPECT_EQ(l._GenreCible, int32_t(GIM_Eleve));
    EXPECT_EQ(l._OptionsVisibilite, 36u);
    EXPECT_EQ(l.DelaiLettreTypeSuivante, 7u);
    EXPECT_TRUE(l.FichierPresent);
    EXPECT_TRUE(l.EstExtrait);
    EXPECT_EQ(l.NumeroEntete, 0u);
    const fs::path fichier = B.Racine(TXiLettreType::GenreFichierLettresTypes) / "Convocation.COU";
    EXPECT_EQ(B.FichierDe(lettre), fichier);
    EXPECT_EQ(LireFichierDocumentsEssai(fichier), "{\\rtf1 Convocation}");

    UnCommit("a reminder following it", [&] {
        lettres->Creer(u"Rappel.COU", FluxDocumentsEssai("rappel").get(), OCLT_Utilisateur, u"Rappel", CM_Conseil,
                       0, 0, EncodeDate(2025, 9, 2), GIM_Responsable, GIM_Eleve, false, {}, {}, rappel);
    });
    UnCommit("the follow-up", [&] { lettres->ModifierIdentLettreTypeSuivante(rappel, B.Lettres()->IdentDeNumero(lettre)); });
    UnCommit("the category", [&] { lettres->ModifierCategorie(lettre, CM_SessionConseil); });
    EXPECT_EQ(B.Lettre(lettre)._Categorie, int32_t(CM_SessionConseil));
    UnCommit("the letterhead", [&] { lettres->ModifierEntete(lettre, B.Principal); });
    EXPECT_EQ(B.Lettre(lettre).NumeroEntete, B.Principal);
    UnCommit("the content", [&] {
        lettres->ModifierStreamFichier(lettre, FluxDocumentsEssai("{\\rtf1 Convocation v2}").get(), false);
    });
    EXPECT_EQ(LireFichierDocumentsEssai(fichier), "{\\rtf1 Convocation v2}");

    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(detenteur.EnvoyerOrdre(demande));
    ASSERT_TRUE(demande.Accepte);
    EXPECT_EQ(Recuperer(*Autre, lettre), "{\\rtf1 Convocation v2}") << "read while another holds the base";
    EXPECT_FALSE(MessageDuRefus([&] { lettres->ModifierLibelle(lettre, u"X"); }).empty()) << "no change passes";
    TLibererModeExclusif liberation(nullptr, false, 1);
    ASSERT_TRUE(detenteur.EnvoyerOrdre(liberation));

    // Two absences name it, one of them also for the company.
    const uint32_t a1 = B.Absence(eleve, B.Place(7, 0, 0), B.Place(7, 0, 1));
    const uint32_t a2 = B.Absence(eleve, B.Place(8, 0, 0), B.Place(8, 0, 1));
    for (uint32_t a : {a1, a2}) {
        TypeAbsenceEleve ab = B.LigneAbsence(a);
        ab.NumeroLettreType = lettre;
        ab.NumeroLettreTypeEntreprise = a == a2 ? lettre : 0;
        B.Base()->XiAbsenceEleve()->ModifierArticle(a, ab);
    }
    Rattraper();
    const uint32_t fichiers = B.Base()->FichiersExternes->NombreArticles();
    UnCommit("deleted", [&] { lettres->Supprimer(lettre); });
    EXPECT_FALSE(B.Lettres()->Existe(lettre));
    EXPECT_FALSE(fs::exists(fichier)) << "its file is gone";
    EXPECT_EQ(B.Base()->FichiersExternes->NombreArticles(), fichiers - 1);
    for (uint32_t a : {a1, a2}) {
        EXPECT_EQ(B.LigneAbsence(a).NumeroLettreType, 0u);
        EXPECT_EQ(B.LigneAbsence(a).NumeroLettreTypeEntreprise, 0u);
    }
    EXPECT_EQ(B.Lettre(rappel).IdentLettreTypeSuivante, 0u) << "the reminder lost its follow-up";
    EXPECT_FALSE(B.Base()->EnTransaction());

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    ASSERT_EQ(r->XiLettreType()->NombreArticles(), 1u);
    TypeLettreTypeCP lu{};
    r->XiLettreType()->LireArticle(r->XiLettreType()->NumeroDeIdent(B.Lettres()->IdentDeNumero(rappel)), lu);
    EXPECT_EQ(lu.Libelle, u"Rappel");
    EXPECT_EQ(lu.IdentLettreTypeSuivante, 0u);
    TypeFichierExterne f{};
    ASSERT_TRUE(r->XiFichierExterne()->TryLireArticle(lu.NumeroFichierExterne, f));
    EXPECT_EQ(f.CheminRelatif, u"Rappel.COU");
    EXPECT_EQ(f.Genre, TXiLettreType::GenreFichierLettresTypes);
    EXPECT_EQ(r->XiAbsenceEleve()->NombreArticles(), 2u);
}

TEST_F(LettreTypeServeur, EveryOtherOperationCommitsOnceThroughTheServer) {
    const uint32_t lettre = B.NouvelleLettre(u"Retenue", "retenue");
    const uint32_t autre = B.NouvelleLettre(u"Exclusion", "exclusion");
    Connecter();
    ComPtr<IServiceLettreType> lettres = Distant<IServiceLettreType>(*Auteur);
    UnCommit("renamed with its file", [&] { lettres->ModifierNomFichier(lettre, u"Retenue2.COU", u"Retenue du mercredi"); });
    EXPECT_EQ(B.Lettre(lettre).Libelle, u"Retenue du mercredi");
    EXPECT_TRUE(fs::exists(B.Racine(TXiLettreType::GenreFichierLettresTypes) / "Retenue2.COU"));
    EXPECT_FALSE(fs::exists(B.Racine(TXiLettreType::GenreFichierLettresTypes) / "Retenue.COU"));
    UnCommit("the label", [&] { lettres->ModifierLibelle(lettre, u"Retenue"); });
    UnCommit("the delay", [&] { lettres->ModifierDelaiLettreTypeSuivante(lettre, 15); });
    EXPECT_EQ(B.Lettre(lettre).DelaiLettreTypeSuivante, 15u);
    UnCommit("offered first", [&] { lettres->ModifierProposeeParDefaut(lettre, true); });
    UnCommit("both offered first", [&] {
        const uint32_t deux[] = {lettre, autre};
        EXPECT_EQ(lettres->ModifierProposeeParDefautTableau(deux, false, OOT_AnnulerSiErreur), nullptr);
    });
    EXPECT_FALSE(B.Lettre(lettre).ProposeeParDefaut);
    UnCommit("file marked absent", [&] { lettres->ModifierFichierPresent(lettre, false); });
    UnCommit("the record rewritten with the file", [&] {
        lettres->ModifierEnregistrementStreamFichier(lettre, FluxDocumentsEssai("retenue v2").get());
    });
    TypeFichierExterne f{};
    B.Base()->FichiersExternes->LireArticle(B.Lettre(lettre).NumeroFichierExterne, f);
    EXPECT_EQ(f.Taille, 10);
    EXPECT_EQ(LireFichierDocumentsEssai(B.FichierDe(lettre)), "retenue v2");
    EXPECT_TRUE(B.Lettre(lettre).FichierPresent) << "a write finds the file";

    // The reference copy of the template's file name, under kind 11.
    EcrireFichierDocumentsEssai(B.Racine(TXiLettreType::GenreFichierOriginaux) / "Retenue2.COU", "originale");
    UnCommit("the original restored", [&] { lettres->RestaurerLettreOriginale(lettre); });
    EXPECT_EQ(LireFichierDocumentsEssai(B.FichierDe(lettre)), "originale");
    B.Base()->FichiersExternes->LireArticle(B.Lettre(lettre).NumeroFichierExterne, f);
    EXPECT_EQ(f.Taille, 9) << "the record follows the content";

    // A predefined template stays when all are deleted.
    B.Lettres()->AjouterLettreTypeProtegee(autre);
    UnCommit("all but the predefined", [&] { EXPECT_EQ(lettres->SupprimerToutes(OOT_AnnulerSiErreur), nullptr); });
    EXPECT_FALSE(B.Lettres()->Existe(lettre));
    EXPECT_TRUE(B.Lettres()->Existe(autre));
    const uint32_t seule[] = {autre};
    EXPECT_FALSE(MessageDuRefus([&] { lettres->SupprimerTableau(seule, OOT_AnnulerSiErreur); }).empty())
        << "a predefined template is refused";
    EXPECT_TRUE(B.Lettres()->Existe(autre));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(LettreTypeServeur, AFileGoneFromDiskIsReportedAndMarkedAbsentUntilWrittenAgain) {
    const uint32_t lettre = B.NouvelleLettre(u"Retard");
    fs::remove(B.FichierDe(lettre));
    Connecter();
    const String message = MessageDuRefus([&] { Recuperer(*Autre, lettre); });
    EXPECT_NE(message.find(TResultatFichierExterne::TexteCode(CodeFichierExterneInexistant)), String::npos)
        << ToUtf8(message);
    ASSERT_TRUE(essaitcp::Attendre([&] { return !B.Lettre(lettre).FichierPresent; })) << "marked absent";
    Rattraper();
    UnCommit("written again", [&] {
        Distant<IServiceLettreType>(*Auteur)->ModifierStreamFichier(lettre, FluxDocumentsEssai("neuf").get(), false);
    });
    EXPECT_TRUE(B.Lettre(lettre).FichierPresent);
    EXPECT_EQ(Recuperer(*Autre, lettre), "neuf");
}

TEST_F(LettreTypeServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t lettre = B.NouvelleLettre(u"Absence");
    const uint32_t supprimee = B.NouvelleLettre(u"Ancienne");
    const uint32_t nommee = B.NouvelleLettre(u"Envoyee");
    const uint32_t identSupprimee = B.Lettres()->IdentDeNumero(supprimee);
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    uint32_t absence = 0;
    for (uint32_t s = 1; s <= 5; ++s) absence = B.Absence(eleve, B.Place(s, 0, 0), B.Place(s, 0, 1));
    ASSERT_FALSE(B.Lettres()->Existe(absence)) << "a number of another table only";
    {
        // A sent letter names one template.
        TypeLettreEnvoyeeCP e{};
        B.Base()->XiLettreEnvoyee()->RemplirArticleDefaut(e);
        e.NumeroLettreType = nommee;
        e.LibelleLettreType = u"Envoyee";
        B.Base()->XiLettreEnvoyee()->CreerArticle(e);
    }
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    Connecter();
    ComPtr<IServiceLettreType> lettres = Distant<IServiceLettreType>(*Auteur);
    ComPtr<IServiceLettreType> brut = Distant<IServiceLettreType>(*Auteur, true);
    UnCommit("deleted by another client", [&] { Distant<IServiceLettreType>(*Autre)->Supprimer(supprimee); });
    const uintmax_t taille = TailleBase();
    const uint32_t nombreLettres = B.Lettres()->NombreArticles();
    const uint32_t nombreFichiers = B.Base()->FichiersExternes->NombreArticles();
    const fs::path courrier = B.Racine(TXiLettreType::GenreFichierLettresTypes);

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    };
    const String contexte = u"Contexte d'appel incorrect";
    uint32_t n = 0;
    auto creer = [&](IServiceLettreType* AService, const String& ANom, TFluxSerialisable* AFlux,
                     TypeCategorieMessage ACategorie = CM_Divers, TypeGenreIndividuMessage AGenre = GIM_Eleve) {
        AService->Creer(ANom, AFlux, OCLT_Utilisateur, u"Nouvelle", ACategorie, 0, 0, EncodeDate(2025, 9, 1), AGenre,
                        AGenre, false, {}, {}, n);
    };
    const auto flux = FluxDocumentsEssai("x");
    const Cas cas[] = {
        {"a consulting user's template",
         [&] { creer(Distant<IServiceLettreType>(lecteur).get(), u"Lecteur.COU", flux.get()); }},
        {"a name climbing out", [&] { creer(lettres.get(), u"..\\Hors.COU", flux.get()); }, contexte},
        {"a name with a folder", [&] { creer(lettres.get(), u"sous/Hors.COU", flux.get()); }, contexte},
        {"an absolute name", [&] { creer(lettres.get(), u"/tmp/Hors.COU", flux.get()); }, contexte},
        {"no file name", [&] { creer(lettres.get(), u"", flux.get()); }, contexte},
        {"no stream", [&] { creer(lettres.get(), u"Vide.COU", nullptr); }, contexte},
        {"a rename climbing out", [&] { lettres->ModifierNomFichier(lettre, u"../Hors.COU", u"L"); }, contexte},
        {"no stream to write", [&] { lettres->ModifierStreamFichier(lettre, nullptr, false); }, contexte},
        {"a category beyond its range", [&] { creer(brut.get(), u"C.COU", flux.get(), TypeCategorieMessage(24)); },
         u"Valeur hors limites : 24"},
        {"a recipient beyond its range",
         [&] { creer(brut.get(), u"G.COU", flux.get(), CM_Divers, TypeGenreIndividuMessage(7)); },
         u"Valeur hors limites : 7"},
        {"a category set beyond its range", [&] { brut->ModifierCategorie(lettre, TypeCategorieMessage(30)); },
         u"Valeur hors limites : 30"},
        {"an unknown template", [&] { brut->ModifierLibelle(999999, u"L"); }},
        {"an absence's number for a template", [&] { lettres->ModifierLibelle(absence, u"L"); }},
        {"a follow-up naming no template", [&] { lettres->ModifierIdentLettreTypeSuivante(lettre, 999999); }},
        {"a template another client just deleted", [&] { brut->ModifierLibelle(identSupprimee, u"Neuve"); }},
        {"a duplicate name for one recipient", [&] { lettres->ModifierLibelle(nommee, u"Absence"); }},
        {"a new template of another's name for its recipients", [&] {
             lettres->Creer(u"Absence bis.COU", flux.get(), OCLT_Utilisateur, u"Absence", CM_Absence, 0, 0,
                            EncodeDate(2025, 9, 1), GIM_Responsable, GIM_Eleve, false, {}, {}, n);
         }},
        {"a user's template without reference copy", [&] { lettres->RestaurerLettreOriginale(lettre); },
         u"Le répertoire contenant les lettres types originales n'existe pas."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Lettres()->NombreArticles(), nombreLettres);
    EXPECT_EQ(B.Base()->FichiersExternes->NombreArticles(), nombreFichiers);
    EXPECT_EQ(B.Lettre(lettre).Libelle, u"Absence");
    EXPECT_EQ(B.Lettre(lettre).IdentLettreTypeSuivante, 0u);
    EXPECT_TRUE(fs::exists(B.FichierDe(nommee)));
    EXPECT_FALSE(fs::exists(courrier / "Absence bis.COU")) << "no file left for a template refused";
    EXPECT_FALSE(fs::exists(courrier.parent_path() / "Hors.COU"));
    EXPECT_FALSE(fs::exists(courrier / "sous"));
    EXPECT_FALSE(fs::exists("/tmp/Hors.COU"));
    EXPECT_FALSE(B.Base()->EnTransaction());

    // The template a sent letter names goes: the letter keeps its label and loses the template.
    UnCommit("a template a sent letter names", [&] { lettres->Supprimer(nommee); });
    EXPECT_FALSE(B.Lettres()->Existe(nommee));
    const std::vector<uint32_t> envoyees = B.Base()->XiLettreEnvoyee()->TousLesNumeros();
    ASSERT_EQ(envoyees.size(), 1u);
    const TypeLettreEnvoyeeCP envoyee = B.Ligne<TypeLettreEnvoyeeCP>(B.Base()->XiLettreEnvoyee(), envoyees[0]);
    EXPECT_EQ(envoyee.NumeroLettreType, 0u);
    EXPECT_EQ(envoyee.LibelleLettreType, u"Envoyee");
}

// A rename whose new label another template for the same recipients holds is refused whole: the
// file stays under the name its record keeps, so the template still opens.
TEST_F(LettreTypeServeur, ARenameRefusedForItsLabelLeavesTheFileUnderItsRecordedName) {
    B.NouvelleLettre(u"Absence", "absence");
    const uint32_t retard = B.NouvelleLettre(u"Retard", "retard");
    Connecter();
    ComPtr<IServiceLettreType> lettres = Distant<IServiceLettreType>(*Auteur);
    const fs::path courrier = B.Racine(TXiLettreType::GenreFichierLettresTypes);
    const uintmax_t taille = TailleBase();
    EXPECT_FALSE(MessageDuRefus([&] { lettres->ModifierNomFichier(retard, u"Absence2.COU", u"Absence"); }).empty());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(B.Lettre(retard).Libelle, u"Retard");
    EXPECT_EQ(B.FichierDe(retard), courrier / "Retard.COU");
    EXPECT_TRUE(fs::exists(courrier / "Retard.COU"));
    EXPECT_FALSE(fs::exists(courrier / "Absence2.COU"));
    EXPECT_EQ(Recuperer(*Autre, retard), "retard");
    EXPECT_TRUE(B.Lettre(retard).FichierPresent);
}

TEST_F(LettreTypeServeur, TheReferenceCopyMustExistToRestoreAndArrayFormsStopOnlyAtAnUnknownNumber) {
    const uint32_t lettre = B.NouvelleLettre(u"Sanction", "a moi");
    const uint32_t seconde = B.NouvelleLettre(u"Blame");
    fs::create_directories(B.Racine(TXiLettreType::GenreFichierOriginaux));
    EcrireFichierDocumentsEssai(B.Racine(TXiLettreType::GenreFichierOriginaux) / "Autre.COU", "originale");
    Connecter();
    ComPtr<IServiceLettreType> lettres = Distant<IServiceLettreType>(*Auteur);
    ComPtr<IServiceLettreType> brut = Distant<IServiceLettreType>(*Auteur, true);
    const uintmax_t taille = TailleBase();
    EXPECT_EQ(MessageDuRefus([&] { lettres->RestaurerLettreOriginale(lettre); }),
              u"Le modèle original de la lettre type est introuvable sur le disque.");
    EXPECT_EQ(LireFichierDocumentsEssai(B.FichierDe(lettre)), "a moi");

    // Whatever the option, the unknown second number leaves the whole array form untouched.
    const uint32_t ident = B.Lettres()->IdentDeNumero(lettre), identSeconde = B.Lettres()->IdentDeNumero(seconde);
    for (TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
                                              OOT_ContinuerSiErreurRetourSucces}) {
        SCOPED_TRACE(int(option));
        const uint32_t numeros[] = {ident, 999999, identSeconde};
        EXPECT_FALSE(MessageDuRefus([&] { brut->SupprimerTableau(numeros, option); }).empty());
        EXPECT_FALSE(MessageDuRefus([&] { brut->ModifierProposeeParDefautTableau(numeros, true, option); }).empty());
    }
    EXPECT_TRUE(B.Lettres()->Existe(lettre));
    EXPECT_TRUE(B.Lettres()->Existe(seconde));
    EXPECT_FALSE(B.Lettre(lettre).ProposeeParDefaut);
    EXPECT_TRUE(fs::exists(B.FichierDe(lettre)));
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues);
    EXPECT_EQ(TailleBase(), taille);

    // A refusal that carries a result is collected: the other elements go on.
    B.Lettres()->AjouterLettreTypeProtegee(seconde);
    UnCommit("one deleted, the predefined one refused", [&] {
        const uint32_t deux[] = {seconde, lettre};
        const ComPtr<IResultat> r = lettres->SupprimerTableau(deux, OOT_ContinuerSiErreur);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->NombreResultats(), 1);
    });
    EXPECT_FALSE(B.Lettres()->Existe(lettre));
    EXPECT_TRUE(B.Lettres()->Existe(seconde));
}

// A selection holding a predefined template, deleted with "cancel on error", is refused whole:
// the templates before it keep their files on disk and still open.
TEST_F(LettreTypeServeur, ASelectionRefusedWholeForAPredefinedTemplateKeepsTheOthersFiles) {
    const uint32_t sanction = B.NouvelleLettre(u"Sanction", "sanction");
    const uint32_t blame = B.NouvelleLettre(u"Blâme", "blame");
    const uint32_t predefinie = B.NouvelleLettre(u"Convocation", "convocation");
    B.Lettres()->AjouterLettreTypeProtegee(predefinie);
    Connecter();
    const uintmax_t taille = TailleBase();
    const uint32_t trois[] = {sanction, blame, predefinie};
    const String message = MessageDuRefus(
        [&] { Distant<IServiceLettreType>(*Auteur)->SupprimerTableau(trois, OOT_AnnulerSiErreur); });
    EXPECT_EQ(message, u"Erreur(s) lors de la suppression d'un tableau d'articles");
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille);
    for (uint32_t n : {sanction, blame, predefinie}) {
        EXPECT_TRUE(B.Lettres()->Existe(n));
        EXPECT_TRUE(fs::exists(B.FichierDe(n)));
    }
    EXPECT_EQ(Recuperer(*Autre, sanction), "sanction");
    EXPECT_EQ(Recuperer(*Autre, blame), "blame");
}

// The predefined templates, made and refreshed by the base's initial articles, go through this
// service and the file store: made with their document, their label given back, a document gone
// from the disk put back from its reference copy.
TEST(LettresTypesPredefinies, AreMadeAndRefreshedThroughTheService) {
    TBaseLettresTypesEssai B;
    EcrireFichierDocumentsEssai(B.Racine(TXiLettreType::GenreFichierLettresTypes) / "PROF_MDP.COU", "mot de passe");
    const ComPtr<IGestionnaireArticlesInitiaux> gestionnaire(
        new TGestionnaireArticlesInitiauxLettreType(B.Base(), PVQ_TLX));
    gestionnaire->Creer(false);
    const uint32_t mdp = B.Lettres()->LettreTypeDeDestinataireEtOrigine(GIM_Professeur, OCLT_Pre_ProfMotDePasse);
    ASSERT_NE(mdp, 0u);
    TypeLettreTypeCP l = B.Lettre(mdp);
    EXPECT_EQ(l.Libelle, u"Mot de passe");
    EXPECT_EQ(l._Categorie, int32_t(CM_MotDePasse));
    EXPECT_EQ(l._OptionsVisibilite, 2u);
    EXPECT_EQ(l.ProduitsUtilisateurs, TypeProduitsMessage{PVQ_TLX});
    EXPECT_TRUE(l.ProposeeParDefaut);
    EXPECT_TRUE(l.FichierPresent);
    TypeFichierExterne f{};
    B.Base()->FichiersExternes->LireArticle(l.NumeroFichierExterne, f);
    EXPECT_EQ(f.CheminRelatif, u"PROF_MDP.COU");
    EXPECT_EQ(f.Taille, 12);

    l.Libelle = u"Mot de passe (ancien)";
    B.Lettres()->ModifierArticle(mdp, l);
    fs::remove(B.FichierDe(mdp));
    EcrireFichierDocumentsEssai(B.Racine(TXiLettreType::GenreFichierOriginaux) / "PROF_MDP.COU", "originale");
    gestionnaire->Creer(false);
    EXPECT_EQ(B.Lettre(mdp).Libelle, u"Mot de passe");
    EXPECT_EQ(LireFichierDocumentsEssai(B.FichierDe(mdp)), "originale");
    B.Base()->FichiersExternes->LireArticle(l.NumeroFichierExterne, f);
    EXPECT_EQ(f.Taille, 9);
    EXPECT_EQ(B.Lettres()->NombreArticles(), 1u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
