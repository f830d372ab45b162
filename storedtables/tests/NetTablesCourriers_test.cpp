// The stored letter templates, letters sent, signatures, mail and text-message templates and text
// messages sent: the layout chosen by product and version, the mail templates' bytes, a round trip
// through a real file by ident and kind, the older layouts, broken sections, and the rows a new
// base starts with.

#include "data/persistence/ExceptionNet.h"
#include "foundation/files/NomsFichiers.h"
#include "storedtables/tests/BasesCourriersEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using namespace courriers_essai;
using anciennes_essai::RecordAncien;
using net_essai::Arbre;

template <class T>
T LigneCourrier(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

void EcrireFichierTexte(const String& AChemin, const std::string& AContenu) {
    std::filesystem::create_directories(std::filesystem::path(CheminSysteme(AChemin)).parent_path());
    std::ofstream(CheminSysteme(AChemin), std::ios::binary) << AContenu;
}

// A base read as one of that product and version would be, its letters' folders under ADossier.
struct TBaseAncienneCourriers {
    TBaseAncienneCourriers(TypeProduitVeltrane AProduit, const TypeVersion& AVersion,
                           const TDossierBrvEssai& ADossier) {
        VersionEssai(C, AProduit, AVersion);
        ConfigurerCourriersEssai(*C.BaseXi, FromUtf8(ADossier.Chemin));
    }
    TCoupleBrvEssai C;
};

} // namespace

TEST(NetTablesCourriers, FactoriesPickTheLayoutOfTheBaseRead) {
    const struct {
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Classe; // "-": not stored
    } cas[] = {
        {u"LETTRETYPE", PVQ_TLX, {15, 0, 0, 0}, "TNetLettreTypeTlxAvant16_0_0"},
        {u"LETTRETYPE", PVQ_TLX, {16, 0, 0, 0}, "TNetLettreTypeBrvAvant20_0_0"},
        {u"LETTRETYPE", PVQ_VARENTA, {11, 9, 0, 0}, "TNetLettreTypeVRTAvant12_0_0"},
        {u"LETTRETYPE", PVQ_VARENTA, {19, 0, 0, 0}, "TNetLettreTypeBrvAvant20_0_0"},
        {u"LETTRETYPE", PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {u"LETTRETYPE", PVQ_BRIVEL, {20, 0, 0, 0}, "TNetLettreType"},
        {u"LETTREENVOYEE", PVQ_TLX, {15, 0, 0, 0}, "TNetLettreEnvoyeeTlxAvant16_0_0"},
        {u"LETTREENVOYEE", PVQ_TLX, {19, 0, 0, 0}, "TNetLettreEnvoyeeTlxAvant20_0_0"},
        {u"LETTREENVOYEE", PVQ_VARENTA, {11, 0, 0, 0}, "TNetLettreEnvoyeeVRTAvant12_0_0"},
        {u"LETTREENVOYEE", PVQ_VARENTA, {19, 0, 0, 0}, "TNetLettreEnvoyeeVRTAvant20_0_0"},
        {u"LETTREENVOYEE", PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {u"LETTREENVOYEE", PVQ_TLX, {20, 0, 0, 0}, "TNetLettreEnvoyee"},
        {u"SIGNATURE", PVQ_TLX, {21, 0, 0, 0}, "-"},
        {u"SIGNATURE", PVQ_VARENTA, {22, 0, 0, 0}, "TNetSignature"},
        {u"MAILTYPE", PVQ_TLX, {19, 0, 0, 0}, "-"},
        {u"MAILTYPE", PVQ_TLX, {20, 0, 0, 0}, "TNetMailType"},
        {u"SMSTYPE", PVQ_TLX, {15, 0, 0, 0}, "TNetSMSTypeTlxAvant16_0_0"},
        {u"SMSTYPE", PVQ_VARENTA, {11, 0, 0, 0}, "TNetSMSTypeVRTAvant12_0_0"},
        {u"SMSTYPE", PVQ_TLX, {18, 0, 0, 0}, "TNetSMSTypeBrvAvant20_0_0"},
        {u"SMSTYPE", PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {u"SMSTYPE", PVQ_BRIVEL, {22, 0, 0, 0}, "TNetSMSType"},
        {u"SMSENVOYE", PVQ_TLX, {15, 0, 0, 0}, "TNetSMSEnvoyeTlxAvant16_0_0"},
        {u"SMSENVOYE", PVQ_VARENTA, {11, 0, 0, 0}, "TNetSMSEnvoyeVRTAvant12_0_0"},
        {u"SMSENVOYE", PVQ_VARENTA, {19, 0, 0, 0}, "TNetSMSEnvoyeVRTAvant20_0_0"},
        {u"SMSENVOYE", PVQ_TLX, {19, 0, 0, 0}, "TNetSMSEnvoyeTlxAvant20_0_0"},
        {u"SMSENVOYE", PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {u"SMSENVOYE", PVQ_VARENTA, {20, 0, 0, 0}, "TNetSMSEnvoye"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Table) + " " + ToUtf8(k.Version.EnChaine(u".")) + " product " +
                     std::to_string(int(k.Produit)));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe);
    }
}

// The section of one mail template: counter, count, canary, then the fields in their order.
TEST(NetTablesCourriers, TheMailTemplatesSectionHasItsExactBytes) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("mails.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TypeMailTypeCP mail{0, OCMT_Utilisateur, 3, u"Réunion", u"Objet", u"Texte", TypeProduitsMessage{PVQ_TLX},
                        36};
    a.BaseXi->XiMailType()->CreerArticle(mail);
    a.Enregistrer();
    Octets contenu;
    contenu.U32(1).I32(1).U32(0x69547241);
    contenu.U32(1).I32(0).I32(3).Chaine("R\xC3\xA9union").Chaine("Objet").Chaine("Texte").U8(4).U32(36);
    const TBytes attendu = Octets()
                               .Chaine("DATA")
                               .Chaine("MAILTYPE")
                               .Chaine("TNetMailType")
                               .I32(int32_t(contenu.B.size()))
                               .Bloc(contenu);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"MAILTYPE"), attendu);
}

TEST(NetTablesCourriers, EveryTableRoundTripsThroughAFileByIdentAndKind) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("courriers.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const TypeCourriersEssai r = RemplirCourriersEssai(A);
    a.Enregistrer();
    const TBytes octets = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, octets);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](TXiClientServeur_& AA, TXiClientServeur_& AB, uint32_t ANumero) {
        return AB.NumeroDeIdent(AA.IdentDeNumero(ANumero));
    };
    const uint32_t eleve = dansB(*A.XiEleve(), *B.XiEleve(), r.Eleve);
    const uint32_t responsable = dansB(*A.XiResponsable(), *B.XiResponsable(), r.Responsable);
    ASSERT_NE(eleve, 0u);
    ASSERT_NE(responsable, 0u);

    const TypeLettreTypeCP lettre =
        LigneCourrier(*B.XiLettreType(), A.XiLettreType()->IdentDeNumero(r.LettreType));
    EXPECT_EQ(lettre.Libelle, u"Première relance");
    EXPECT_EQ(lettre.NumeroFichierExterne, dansB(*A.FichiersExternes, *B.FichiersExternes, r.Fichier));
    EXPECT_EQ(lettre.NumeroEntete, dansB(*A.Entetes, *B.Entetes, r.Entete));
    EXPECT_EQ(lettre.IdentLettreTypeSuivante, A.XiLettreType()->IdentDeNumero(r.Relance));
    EXPECT_EQ(lettre.DelaiLettreTypeSuivante, 8u);
    EXPECT_EQ(lettre.ProduitsUtilisateurs, (TypeProduitsMessage{PVQ_TLX, PVQ_VARENTA}));
    EXPECT_TRUE(lettre.FichierPresent);
    EXPECT_TRUE(lettre.EstExtrait);

    const TypeLettreEnvoyeeCP envoyee =
        LigneCourrier(*B.XiLettreEnvoyee(), A.XiLettreEnvoyee()->IdentDeNumero(r.LettreEnvoyee));
    EXPECT_EQ(envoyee.NumeroDestinataire, responsable);
    EXPECT_EQ(envoyee.NumeroCible, eleve);
    EXPECT_EQ(envoyee.NumeroFichierExterne, dansB(*A.FichiersExternes, *B.FichiersExternes, r.Archive));
    EXPECT_EQ(envoyee.NumeroLettreType, dansB(*A.XiLettreType(), *B.XiLettreType(), r.LettreType));
    EXPECT_EQ(envoyee.Media, (TypeMediaLettreEnvoyee{MLE_Lettre, MLE_Courriel}));
    EXPECT_EQ(envoyee.NomClasseCible, u"2B");

    const TypeSignatureCP signature =
        LigneCourrier(*B.XiSignature(), A.XiSignature()->IdentDeNumero(r.Signature));
    EXPECT_EQ(signature.Libelle, u"Proviseur");
    EXPECT_EQ(signature.Logo, (std::vector<uint8_t>{0xFF, 0xD8, 0x01}));
    EXPECT_EQ(LigneCourrier(*B.XiMailType(), A.XiMailType()->IdentDeNumero(r.MailType)).Texte,
              u"Bonjour,\r\nà jeudi.");
    EXPECT_EQ(LigneCourrier(*B.XiSMSType(), A.XiSMSType()->IdentDeNumero(r.SMSType)).Libelle, u"Retard bus");
    const TypeSMSEnvoyeCP sms = LigneCourrier(*B.XiSMSEnvoye(), A.XiSMSEnvoye()->IdentDeNumero(r.SMSEnvoye));
    EXPECT_EQ(sms.NumeroCible, eleve);
    EXPECT_EQ(sms.NumeroDestinataire, responsable);
    EXPECT_EQ(sms.NumeroSMSType, dansB(*A.XiSMSType(), *B.XiSMSType(), r.SMSType));
    EXPECT_EQ(sms.Cout, 0.065);
    EXPECT_EQ(sms.ProduitEnvoyeur, PVQ_TLX);

    b.Enregistrer();
    const TSqueletteEssai s1(octets), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table :
         {u"LETTRETYPE", u"LETTREENVOYEE", u"SIGNATURE", u"MAILTYPE", u"SMSTYPE", u"SMSENVOYE"})
        EXPECT_FALSE(s1.Element(table).empty()) << ToUtf8(table);
    for (const char16_t* table : cSectionsTablesEssai)
        EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// The persons of a letter or message sent of today's layout are read against the table their kind
// names; a kind beyond names nothing, without error.
TEST(NetTablesCourriers, APersonOfAKindBeyondNamesNothing) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const uint32_t professeur = liens_essai::ProfesseurLiens(B, u"Maes");
    const uint32_t fichier = FichierCourrierEssai(B, 3, u"a.doc");
    TypeNetLettreEnvoyeeCP lettre{};
    lettre.Ident = 5;
    lettre._GenreDestinataire = GIM_Professeur;
    lettre.IdentDestinataire = B.XiProfesseur()->IdentDeNumero(professeur);
    lettre._GenreCible = 9;
    lettre.IdentCible = 77;
    lettre.IdentFichierExterne = B.FichiersExternes->IdentDeNumero(fichier);
    TypeLettreEnvoyeeCP lue{};
    ComPtr<IResultat> erreur;
    c.Net->GetNetTableParNom(u"LETTREENVOYEE")->StockeVersMemoire(&lettre, &lue, erreur, 0);
    EXPECT_EQ(Arbre(erreur.get()), u"nil");
    EXPECT_EQ(lue.NumeroDestinataire, professeur);
    EXPECT_EQ(lue.NumeroCible, 0u);
    EXPECT_EQ(lue.NumeroFichierExterne, fichier);

    // A text message knows kinds up to inspectors: a company names nothing.
    TypeNetSMSEnvoyeCP sms{};
    sms.Ident = 6;
    sms._GenreDestinataire = GIM_RespEntreprise;
    sms.IdentDestinataire = 3;
    sms._GenreCible = GIM_Professeur;
    sms.IdentCible = B.XiProfesseur()->IdentDeNumero(professeur);
    TypeSMSEnvoyeCP message{};
    c.Net->GetNetTableParNom(u"SMSENVOYE")->StockeVersMemoire(&sms, &message, erreur, 0);
    EXPECT_EQ(Arbre(erreur.get()), u"nil");
    EXPECT_EQ(message.NumeroDestinataire, 0u);
    EXPECT_EQ(message.NumeroCible, professeur);
}

// Letter templates of older bases: origins from their labels, categories and recipients mapped,
// options of this product's bases of 16 to 19 renumbered, and the documents' file names made
// records of the letters' folder by the path rule.
TEST(NetTablesCourriers, OlderLetterTemplates) {
    TDossierBrvEssai dossier;
    {
        // This product before 16: no canaries; a pupil's convocation; an unsafe file name left out
        // and reported; a name without folder for letters left out silently.
        TBaseAncienneCourriers b(PVQ_TLX, {15, 0, 0, 0}, dossier);
        auto ancienne = [](uint32_t AIdent, std::u16string_view ALibelle, uint8_t ACategorie,
                           uint8_t ADestinataire, std::u16string_view AFichier) {
            TypeNetLettreTypeTlxAvant16_0_0 t{};
            t.Ident = AIdent;
            t.Libelle = CourteEssai<40>(ALibelle);
            t.Categorie = ACategorie;
            t.TypeDestinataire = ADestinataire;
            t.NomDuFichier = CourteEssai<255>(AFichier);
            t.DateCreation = TDateTime(40000);
            t.FichierPresent = true;
            t.EstDefaut = true;
            return RecordAncien(t);
        };
        const ComPtr<IResultat> resultat =
            LireSection(b.C, u"LETTRETYPE",
                        Section({ancienne(1, u"Convocations aux conseils", 2, 2, u"  ELEVE_CONS.COU "),
                                 ancienne(2, u"Lettre de remplacement", 1, 0, u"PROF_REMP.COU"),
                                 ancienne(3, u"Mot aux parents", 6, 1, u"parents.cou"),
                                 ancienne(4, u"Evasion", 3, 1, u"../../etc/passwd")},
                                false));
        EXPECT_NE(Arbre(resultat.get()).find(u"../../etc/passwd"), String::npos);
        TXiLettreType& T = *b.C.BaseXi->XiLettreType();
        EXPECT_EQ(T.NombreArticles(), 3u);
        const TypeLettreTypeCP convocation = LigneCourrier(T, 1);
        EXPECT_EQ(convocation._OrigineCreation, OCLT_Pre_EleveConvocationConseils);
        EXPECT_EQ(convocation._Categorie, CM_Conseil);
        EXPECT_EQ(convocation._GenreDestinataire, GIM_Eleve);
        EXPECT_EQ(convocation._GenreCible, GIM_Eleve);
        EXPECT_EQ(convocation._OptionsVisibilite, 45u);
        EXPECT_EQ(convocation.ProduitsUtilisateurs, TypeProduitsMessage{PVQ_TLX});
        EXPECT_TRUE(convocation.ProposeeParDefaut);
        EXPECT_FALSE(convocation.FichierPresent);
        TypeFichierExterne f;
        ASSERT_TRUE(b.C.BaseXi->FichiersExternes->TryLireArticle(convocation.NumeroFichierExterne, f));
        EXPECT_EQ(f.Genre, 2u);
        EXPECT_EQ(f.CheminRelatif, u"ELEVE_CONS.COU");
        EXPECT_EQ(LigneCourrier(T, 2)._OrigineCreation, OCLT_Pre_ProfRemplacement);
        EXPECT_EQ(LigneCourrier(T, 2)._OptionsVisibilite, 36u);
        const TypeLettreTypeCP parents = LigneCourrier(T, 3);
        EXPECT_EQ(parents._Categorie, CM_ResponsableSansEleve);
        EXPECT_EQ(parents._GenreCible, GIM_Responsable);

        TCoupleBrvEssai sansDossier;
        VersionEssai(sansDossier, PVQ_TLX, {15, 0, 0, 0});
        EXPECT_EQ(Arbre(LireSection(sansDossier, u"LETTRETYPE",
                                    Section({ancienne(1, u"Mot", 3, 0, u"mot.cou")}, false))
                            .get()),
                  u"nil");
        EXPECT_EQ(sansDossier.BaseXi->XiLettreType()->NombreArticles(), 0u);
    }
    {
        // The marks product before 12: the category gives recipient and options; a document
        // present in the letters' folder gives its record size and checksum.
        TBaseAncienneCourriers b(PVQ_VARENTA, {11, 0, 0, 0}, dossier);
        EcrireFichierTexte(FromUtf8(dossier.Chemin) + u"/Courrier/ABS_MDS.COU", "modele");
        const struct {
            uint32_t Ident;
            const char16_t* Libelle;
            uint8_t Categorie;
            int32_t Origine, CategorieLue, Destinataire, Cible;
            uint32_t Options;
        } cas[] = {
            {1, u"Mot de passe", 11, 22, CM_MotDePasse, GIM_Professeur, GIM_Professeur, 4},
            {2, u"Note", 11, 0, CM_Divers, GIM_Professeur, GIM_Professeur, 0},
            {3, u"Absences stagiaire", 15, 27, CM_Absence, GIM_MaitreDeStage, GIM_Eleve, 70},
            {4, u"Site internet", 12, 19, CM_ResponsableSansEleve, GIM_Responsable, GIM_Responsable, 25},
            {5, u"Retenue", 4, 7, CM_Retenue, GIM_Responsable, GIM_Eleve, 45},
            {6, u"Tuteur", 13, 0, CM_MaitreDeStageSansEleve, GIM_MaitreDeStage, GIM_MaitreDeStage, 34},
            {7, u"Inspection", 18, 0, CM_Divers, GIM_IPR, GIM_IPR, 53},
        };
        std::vector<TBytes> records;
        for (const auto& k : cas) {
            TypeNetLettreTypeVRTAvant12_0_0 v{};
            v.Ident = k.Ident;
            v.Libelle = CourteEssai<20>(k.Libelle);
            v.Categorie = k.Categorie;
            v.IdentLettreTypeSuivante = 9;
            v.Delai = 15;
            const String nomFichier =
                k.Ident == 3 ? String(u"ABS_MDS.COU") : u"autre" + IntToStr(k.Ident) + u".cou";
            v.NomDuFichier = CourteEssai<255>(nomFichier);
            records.push_back(RecordAncien(v));
        }
        EXPECT_EQ(Arbre(LireSection(b.C, u"LETTRETYPE", Section(records, true)).get()), u"nil");
        for (const auto& k : cas) {
            SCOPED_TRACE(ToUtf8(k.Libelle));
            const TypeLettreTypeCP l = LigneCourrier(*b.C.BaseXi->XiLettreType(), k.Ident);
            EXPECT_EQ(l._OrigineCreation, k.Origine);
            EXPECT_EQ(l._Categorie, k.CategorieLue);
            EXPECT_EQ(l._GenreDestinataire, k.Destinataire);
            EXPECT_EQ(l._GenreCible, k.Cible);
            EXPECT_EQ(l._OptionsVisibilite, k.Options);
            EXPECT_EQ(l.IdentLettreTypeSuivante, 9u);
            EXPECT_EQ(l.DelaiLettreTypeSuivante, 15u);
            EXPECT_EQ(l.FichierPresent, k.Ident == 3);
            EXPECT_EQ(l.ProduitsUtilisateurs, TypeProduitsMessage{PVQ_VARENTA});
        }
        TypeFichierExterne f;
        const TypeLettreTypeCP stagiaire = LigneCourrier(*b.C.BaseXi->XiLettreType(), 3);
        ASSERT_TRUE(b.C.BaseXi->FichiersExternes->TryLireArticle(stagiaire.NumeroFichierExterne, f));
        EXPECT_EQ(f.Taille, 6);
        EXPECT_EQ(f.Checksum.size(), 32u);
    }
    // Before 20: the kinds of before 20 mapped; this product's options renumbered, the marks
    // product's kept.
    for (TypeProduitVeltrane produit : {PVQ_TLX, PVQ_VARENTA}) {
        SCOPED_TRACE(int(produit));
        TCoupleBrvEssai c;
        VersionEssai(c, produit, {17, 0, 0, 0});
        const uint32_t fichier = FichierCourrierEssai(*c.BaseXi, 2, u"a.cou");
        TypeNetLettreTypeBrvAvant20_0_0 v{};
        v.Ident = 1;
        v.Libelle = u"Stage";
        v.IdentFichierExterne = c.BaseXi->FichiersExternes->IdentDeNumero(fichier);
        v._GenreDestinataire = 5;
        v._GenreCible = 4;
        v._OptionsVisibilite = 45;
        EXPECT_EQ(Arbre(LireSection(c, u"LETTRETYPE", Section({RecordAncien(v)}, true)).get()), u"nil");
        const TypeLettreTypeCP l = LigneCourrier(*c.BaseXi->XiLettreType(), 1);
        EXPECT_EQ(l._GenreDestinataire, GIM_MaitreDeStage);
        EXPECT_EQ(l._GenreCible, GIM_Personnel);
        EXPECT_EQ(l._OptionsVisibilite, produit == PVQ_TLX ? 36u : 45u);
        EXPECT_EQ(l.NumeroFichierExterne, fichier);
        EXPECT_TRUE(l.EstExtrait);
    }
}

// Letters sent of older bases: the family letter of the marks product before 12 keeps the comment
// as recipient; this product's council participants need the councils' translators; a kind 7 is
// a company.
TEST(NetTablesCourriers, OlderLettersSent) {
    TDossierBrvEssai dossier;
    {
        TBaseAncienneCourriers b(PVQ_VARENTA, {11, 0, 0, 0}, dossier);
        TBaseXiBrvEssai& B = *b.C.BaseXi;
        const uint32_t eleve = liens_essai::EleveLiens(B, u"DUBOIS");
        TypeNetLettreEnvoyeeVRTAvant12_0_0 v{};
        v.Ident = 1;
        v.GenreRessource = 0;
        v.IdentRessource = B.XiEleve()->IdentDeNumero(eleve);
        v.Date = TDateTime(45500);
        v.Commentaire = u"Famille Dubois";
        v.NomFichierArchive = u" archives/1.doc";
        v.CategorieCourrier = 15;
        TypeNetLettreEnvoyeeVRTAvant12_0_0 w = v;
        w.Ident = 2;
        w.NomFichierArchive = u"archives/2.doc";
        w.CategorieCourrier = 22;
        EXPECT_EQ(
            Arbre(
                LireSection(b.C, u"LETTREENVOYEE", Section({RecordAncien(v), RecordAncien(w)}, true)).get()),
            u"nil");
        const TypeLettreEnvoyeeCP l = LigneCourrier(*B.XiLettreEnvoyee(), 1);
        EXPECT_EQ(l._GenreDestinataire, GIM_Eleve);
        EXPECT_EQ(l.NumeroDestinataire, 0u);
        EXPECT_EQ(l.NomDestinataire, u"Famille Dubois");
        EXPECT_EQ(l._GenreCible, GIM_Eleve);
        EXPECT_EQ(l.NumeroCible, eleve);
        EXPECT_EQ(l.NomCible, u"DUBOIS");
        EXPECT_EQ(l._Categorie, CM_Absence);
        EXPECT_EQ(l.ProduitEnvoyeur, PVQ_VARENTA);
        EXPECT_EQ(l.Media, TypeMediaLettreEnvoyee{MLE_Lettre});
        TypeFichierExterne f;
        ASSERT_TRUE(B.FichiersExternes->TryLireArticle(l.NumeroFichierExterne, f));
        EXPECT_EQ(f.Genre, 3u);
        EXPECT_EQ(f.CheminRelatif, u"archives/1.doc");
        const TypeLettreEnvoyeeCP famille = LigneCourrier(*B.XiLettreEnvoyee(), 2);
        EXPECT_EQ(famille._GenreDestinataire, GIM_Responsable);
        EXPECT_EQ(famille._Categorie, CM_Infirmerie);
    }
    // Before 20: stored kinds 3 and 4 of this product are council participants, 7 a company.
    const struct {
        TypeProduitVeltrane Produit;
        int32_t Genre;
        bool Traducteurs;
        bool Reference;
        int32_t GenreLu;
        bool Erreur;
    } cas[] = {
        {PVQ_TLX, 3, true, true, GIM_Personnel, false},
        {PVQ_TLX, 4, true, true, GIM_Personnel, false},
        {PVQ_TLX, 3, false, false, GIM_Personnel, false},
        {PVQ_TLX, 5, false, false, GIM_MaitreDeStage, true},
        {PVQ_TLX, 7, false, true, GIM_RespEntreprise, false},
        {PVQ_VARENTA, 4, false, true, GIM_Personnel, false},
        {PVQ_VARENTA, 3, false, false, GIM_Personnel, true},
        {PVQ_VARENTA, 7, false, true, GIM_RespEntreprise, false},
        {PVQ_VARENTA, 9, false, false, GIM_Professeur, true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(std::to_string(int(k.Produit)) + " kind " + std::to_string(k.Genre) +
                     (k.Traducteurs ? " with translators" : ""));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, {19, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        const uint32_t personnel = conseils_essai::Personnel(B, u"Goossens");
        TypeEntreprise entreprise;
        B.XiEntreprise()->RemplirArticleDefaut(entreprise);
        entreprise.RaisonSociale = u"Acme";
        const uint32_t societe = B.XiEntreprise()->CreerArticle(entreprise);
        if (k.Traducteurs) {
            for (const char16_t* nom : {cTranslationPresidentConseil, cTranslationAutreParticipantConseil}) {
                c.Net->DictionnaireConvertisseurs()->AjouterTranslateurCardinal(nom);
                c.Net->DictionnaireConvertisseurs()->AjouterTranslation(nom, 40, personnel);
            }
        }
        const uint32_t attendu = k.GenreLu == GIM_RespEntreprise ? societe : personnel;
        const uint32_t ident =
            k.Genre == 3 || (k.Genre == 4 && k.Produit == PVQ_TLX)
                ? 40u
                : (k.GenreLu == GIM_RespEntreprise ? B.XiEntreprise()->IdentDeNumero(societe)
                                                   : B.XiPersonnel()->IdentDeNumero(personnel));
        const uint32_t fichier = FichierCourrierEssai(B, 3, u"b.doc");
        TypeNetLettreEnvoyeeTlxAvant20_0_0 t{};
        t.Ident = 1;
        t._GenreDestinataire = k.Genre;
        t.IdentDestinataire = ident;
        t._GenreCible = k.Genre;
        t.IdentCible = ident;
        t.IdentFichierExterne = B.FichiersExternes->IdentDeNumero(fichier);
        t.ProduitEnvoyeur = PVQ_TLX;
        TBytes record;
        if (k.Produit == PVQ_TLX)
            record = RecordAncien(t);
        else {
            TypeNetLettreEnvoyeeVRTAvant20_0_0 v{};
            v.Ident = 1;
            v._GenreDestinataire = v._GenreCible = k.Genre;
            v.IdentDestinataire = v.IdentCible = ident;
            v.IdentFichierExterne = t.IdentFichierExterne;
            v.ProduitEnvoyeur = PVQ_VARENTA;
            record = RecordAncien(v);
        }
        const String arbre = Arbre(LireSection(c, u"LETTREENVOYEE", Section({record}, true)).get());
        EXPECT_EQ(arbre.find(u"Genre destinataire inexistant !") != String::npos, k.Erreur) << ToUtf8(arbre);
        ASSERT_NE(B.XiLettreEnvoyee()->NumeroDeIdent(1), 0u) << ToUtf8(arbre);
        const TypeLettreEnvoyeeCP l = LigneCourrier(*B.XiLettreEnvoyee(), 1);
        EXPECT_EQ(l._GenreDestinataire, k.GenreLu);
        EXPECT_EQ(l._GenreCible, k.GenreLu);
        EXPECT_EQ(l.NumeroDestinataire, k.Reference ? attendu : 0u);
        EXPECT_EQ(l.Media, TypeMediaLettreEnvoyee{MLE_Lettre});
    }
}

// Text-message templates and messages sent of older bases.
TEST(NetTablesCourriers, OlderTextMessages) {
    {
        // This product before 16: always miscellaneous; the welcome message recognised.
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
        TypeNetSMSTypeTlxAvant16_0_0 t{};
        t.Ident = 1;
        t.GenreDestinataire = 1;
        t.Categorie = 7;
        t.Libelle = CourteEssai<20>(u"Bonne rentrée");
        t.Texte = CourteEssai<160>(u"Bienvenue");
        t.EstDefaut = true;
        EXPECT_EQ(Arbre(LireSection(c, u"SMSTYPE", Section({RecordAncien(t)}, false)).get()), u"nil");
        const TypeSMSTypeCP s = LigneCourrier(*c.BaseXi->XiSMSType(), 1);
        EXPECT_EQ(s._Categorie, CM_Divers);
        EXPECT_EQ(s._OrigineCreation, OCSMST_Expl_ProfBonneRentree);
        EXPECT_EQ(s._GenreDestinataire, GIM_Responsable);
        EXPECT_EQ(s._OptionsVisibilite, 45u);
        EXPECT_EQ(s.Texte, u"Bienvenue");
        EXPECT_TRUE(s.ProposeParDefaut);
    }
    {
        // The marks product before 12: templates by label and kind of information; a message to a
        // pupil's family has the family as recipient without reference, the pupil as target with
        // the class of the day.
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        const struct {
            const char16_t* Libelle;
            uint8_t Destinataire, GenreInfo;
            int32_t Origine, Categorie, GenreLu;
        } types[] = {
            {u"SMS retard", 1, 1, 4, CM_Retard, GIM_Responsable},
            {u"Info", 0, 3, 0, CM_Absence, GIM_Eleve},
            {u"Divers", 3, 1, 0, CM_Divers, GIM_Personnel},
        };
        std::vector<TBytes> records;
        uint32_t ident = 0;
        for (const auto& k : types) {
            TypeNetSMSTypeVRTAvant12_0_0 v{++ident, CourteEssai<20>(k.Libelle), CourteEssai<160>(u"x"),
                                           k.Destinataire, k.GenreInfo};
            records.push_back(RecordAncien(v));
        }
        EXPECT_EQ(Arbre(LireSection(c, u"SMSTYPE", Section(records, true)).get()), u"nil");
        ident = 0;
        for (const auto& k : types) {
            SCOPED_TRACE(ToUtf8(k.Libelle));
            const TypeSMSTypeCP s = LigneCourrier(*B.XiSMSType(), ++ident);
            EXPECT_EQ(s._OrigineCreation, k.Origine);
            EXPECT_EQ(s._Categorie, k.Categorie);
            EXPECT_EQ(s._GenreDestinataire, k.GenreLu);
            EXPECT_EQ(s.ProduitsUtilisateurs, TypeProduitsMessage{PVQ_VARENTA});
        }

        const uint32_t eleve = liens_essai::EleveLiens(B, u"AERTS");
        TypeNetSMSEnvoyeVRTAvant12_0_0 e{};
        e.Ident = 8;
        e.VASMID = CourteEssai<15>(u"V1");
        e.DateEnvoi = TDateTime(45600);
        e.GenreRessource = 0;
        e.IdentRessource = B.XiEleve()->IdentDeNumero(eleve);
        e.IdentSMSType = 1;
        e.Destinataire = CourteEssai<46>(u"Parents Aerts");
        e.TelDestinataire = CourteEssai<20>(u"0470");
        e.Cout = 0.1;
        EXPECT_EQ(Arbre(LireSection(c, u"SMSENVOYE", Section({RecordAncien(e)}, true)).get()), u"nil");
        const TypeSMSEnvoyeCP s = LigneCourrier(*B.XiSMSEnvoye(), 8);
        EXPECT_EQ(s._GenreDestinataire, GIM_Responsable);
        EXPECT_EQ(s.NumeroDestinataire, 0u);
        EXPECT_EQ(s.NomDestinataire, u"Parents Aerts");
        EXPECT_EQ(s._GenreCible, GIM_Eleve);
        EXPECT_EQ(s.NumeroCible, eleve);
        EXPECT_EQ(s.NomCible, u"AERTS");
        EXPECT_EQ(s.LibelleSMSType, u"SMS retard");
        EXPECT_EQ(s.ProduitEnvoyeur, PVQ_VARENTA);
        EXPECT_TRUE(s.EstExtrait);
    }
    {
        // This product before 16: a kind beyond pupils is reported.
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
        TypeNetSMSEnvoyeTlxAvant16_0_0 t{};
        t.Ident = 2;
        t.GenreDestinataire = 4;
        t.IdentDestinataire = 1;
        const String arbre = Arbre(LireSection(c, u"SMSENVOYE", Section({RecordAncien(t)}, false)).get());
        EXPECT_NE(arbre.find(u"Genre destinataire inexistant"), String::npos);
        EXPECT_EQ(LigneCourrier(*c.BaseXi->XiSMSEnvoye(), 2).NumeroDestinataire, 0u);
    }
}

// Every older reader: a record cut short and a count beyond the bytes are errors of the file.
TEST(NetTablesCourriers, BrokenOlderSectionsAreErrors) {
    const struct {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Record;
        bool Canaris;
    } cas[] = {
        {"templates tlx 15",
         PVQ_TLX,
         {15, 0, 0, 0},
         u"LETTRETYPE",
         RecordAncien(TypeNetLettreTypeTlxAvant16_0_0{}),
         false},
        {"templates varenta 11",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         u"LETTRETYPE",
         RecordAncien(TypeNetLettreTypeVRTAvant12_0_0{}),
         true},
        {"templates 19",
         PVQ_TLX,
         {19, 0, 0, 0},
         u"LETTRETYPE",
         RecordAncien(TypeNetLettreTypeBrvAvant20_0_0{}),
         true},
        {"sent tlx 15",
         PVQ_TLX,
         {15, 0, 0, 0},
         u"LETTREENVOYEE",
         RecordAncien(TypeNetLettreEnvoyeeTlxAvant16_0_0{}),
         false},
        {"sent varenta 11",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         u"LETTREENVOYEE",
         RecordAncien(TypeNetLettreEnvoyeeVRTAvant12_0_0{}),
         true},
        {"sent tlx 19",
         PVQ_TLX,
         {19, 0, 0, 0},
         u"LETTREENVOYEE",
         RecordAncien(TypeNetLettreEnvoyeeTlxAvant20_0_0{}),
         true},
        {"sent varenta 19",
         PVQ_VARENTA,
         {19, 0, 0, 0},
         u"LETTREENVOYEE",
         RecordAncien(TypeNetLettreEnvoyeeVRTAvant20_0_0{}),
         true},
        {"sms tlx 15",
         PVQ_TLX,
         {15, 0, 0, 0},
         u"SMSTYPE",
         RecordAncien(TypeNetSMSTypeTlxAvant16_0_0{}),
         false},
        {"sms varenta 11",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         u"SMSTYPE",
         RecordAncien(TypeNetSMSTypeVRTAvant12_0_0{}),
         true},
        {"sms 19",
         PVQ_VARENTA,
         {19, 0, 0, 0},
         u"SMSTYPE",
         RecordAncien(TypeNetSMSTypeBrvAvant20_0_0{}),
         true},
        {"sms sent tlx 15",
         PVQ_TLX,
         {15, 0, 0, 0},
         u"SMSENVOYE",
         RecordAncien(TypeNetSMSEnvoyeTlxAvant16_0_0{}),
         false},
        {"sms sent varenta 11",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         u"SMSENVOYE",
         RecordAncien(TypeNetSMSEnvoyeVRTAvant12_0_0{}),
         true},
        {"sms sent tlx 19",
         PVQ_TLX,
         {19, 0, 0, 0},
         u"SMSENVOYE",
         RecordAncien(TypeNetSMSEnvoyeTlxAvant20_0_0{}),
         true},
        {"sms sent varenta 19",
         PVQ_VARENTA,
         {19, 0, 0, 0},
         u"SMSENVOYE",
         RecordAncien(TypeNetSMSEnvoyeVRTAvant20_0_0{}),
         true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        {
            TCoupleBrvEssai c;
            VersionEssai(c, k.Produit, k.Version);
            const TBytes coupe(k.Record.begin(), k.Record.end() - 1);
            EXPECT_THROW(LireSection(c, k.Table, Section({coupe}, k.Canaris)), EExceptionNet);
        }
        {
            TCoupleBrvEssai c;
            VersionEssai(c, k.Produit, k.Version);
            EXPECT_THROW(LireSection(c, k.Table, Section({k.Record}, k.Canaris, 0x7FFFFFFF)), EExceptionNet);
        }
    }
}

// A new base: the templates whose documents are found (in the letters' folder, else the
// originals'), not the others; the two signatures; the text-message templates with the welcome
// message.
TEST(NetTablesCourriers, ANewBaseGetsItsPredefinedRows) {
    TDossierBrvEssai dossier;
    const String racine = FromUtf8(dossier.Chemin);
    EcrireFichierTexte(racine + u"/Courrier/PROF_MDP.COU", "mot de passe");
    EcrireFichierTexte(racine + u"/Originaux/PROF_REMP.COU", "remplacement");
    TCoupleBrvEssai c;
    ConfigurerCourriersEssai(*c.BaseXi, racine);
    c.Net->InitialiserBaseVide({}, false);
    TBaseXiBrvEssai& B = *c.BaseXi;
    ConfigurerCourriersEssai(B, racine);
    B.CreerArticlesInitiaux(nullptr, false);

    TXiLettreType& lettres = *B.XiLettreType();
    const uint32_t mdp = lettres.LettreTypeDeDestinataireEtOrigine(GIM_Professeur, OCLT_Pre_ProfMotDePasse);
    const uint32_t remplacement =
        lettres.LettreTypeDeDestinataireEtOrigine(GIM_Professeur, OCLT_Pre_ProfRemplacement);
    ASSERT_NE(mdp, 0u);
    ASSERT_NE(remplacement, 0u);
    EXPECT_EQ(lettres.NombreArticles(), 2u);
    EXPECT_TRUE(lettres.LettresTypesProtegees().Contains(mdp));
    TypeLettreTypeCP l;
    lettres.LireArticle(mdp, l);
    EXPECT_EQ(l.Libelle, u"Mot de passe");
    EXPECT_EQ(l._Categorie, CM_MotDePasse);
    EXPECT_EQ(l._OptionsVisibilite, 2u);
    EXPECT_TRUE(l.ProposeeParDefaut);
    EXPECT_EQ(l.ProduitsUtilisateurs, TypeProduitsMessage{PVQ_TLX});
    TypeFichierExterne f;
    ASSERT_TRUE(B.FichiersExternes->TryLireArticle(l.NumeroFichierExterne, f));
    EXPECT_EQ(f.Genre, 2u);
    EXPECT_EQ(f.CheminRelatif, u"PROF_MDP.COU");
    EXPECT_EQ(f.Taille, 12);
    // A document found among the originals is copied into the letters' folder.
    lettres.LireArticle(remplacement, l);
    EXPECT_TRUE(std::filesystem::exists(dossier.Chemin + "/Courrier/PROF_REMP.COU"));

    EXPECT_NE(B.XiSignature()->SignatureDeLibelle(u"Signature 1"), 0u);
    EXPECT_NE(B.XiSignature()->SignatureDeLibelle(u"Signature 2"), 0u);
    TXiSMSType& sms = *B.XiSMSType();
    EXPECT_NE(sms.SMSTypeDe(GIM_Responsable, CM_Absence, u"SMS absence"), 0u);
    EXPECT_NE(sms.SMSTypeDe(GIM_Responsable, CM_Retard, u"SMS retard"), 0u);
    EXPECT_NE(sms.SMSTypeDe(GIM_Professeur, CM_Divers, u"Bonne rentrée"), 0u);
    EXPECT_EQ(sms.NombreArticles(), 5u);
    EXPECT_EQ(sms.SMSTypesProteges().Count(), 4);

    // Another opening: nothing doubled; the welcome message, deleted, stays so in a table not empty.
    sms.Supprimer(sms.SMSTypeDe(GIM_Professeur, CM_Divers, u"Bonne rentrée"));
    B.CreerArticlesInitiaux(nullptr, false);
    EXPECT_EQ(lettres.NombreArticles(), 2u);
    EXPECT_EQ(sms.NombreArticles(), 4u);
    EXPECT_EQ(B.XiSignature()->NombreArticles(), 2u);
}

// A user's template holding a predefined template's label for the same recipient takes "_1" (its
// holder of "_1" moves on first) before the predefined one gets its label back; on a server of
// the family both blocks run and the marks product's password letter is the one already made.
TEST(NetTablesCourriers, PredefinedTemplatesTakeTheirLabelsBack) {
    TDossierBrvEssai dossier;
    const String racine = FromUtf8(dossier.Chemin);
    EcrireFichierTexte(racine + u"/Courrier/PROF_MDP.COU", "mot de passe");
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    ConfigurerCourriersEssai(B, racine);
    const ComPtr<IGestionnaireArticlesInitiaux> gestionnaire(
        new TGestionnaireArticlesInitiauxLettreType(&B, PVQ_BRIVEL));
    gestionnaire->Creer(false);
    TXiLettreType& lettres = *B.XiLettreType();
    const uint32_t mdp = lettres.LettreTypeDeDestinataireEtOrigine(GIM_Professeur, OCLT_Pre_ProfMotDePasse);
    ASSERT_NE(mdp, 0u);
    EXPECT_EQ(lettres.NombreArticles(), 1u); // "MDP_PROF.COU" finds it

    TypeLettreTypeCP l;
    lettres.LireArticle(mdp, l);
    l.Libelle = u"Mot de passe (ancien)";
    lettres.ModifierArticle(mdp, l);
    TypeLettreTypeCP utilisateur = l;
    utilisateur.Ident = 0;
    utilisateur._OrigineCreation = OCLT_Utilisateur;
    utilisateur.Libelle = u"Mot de passe";
    const uint32_t premier = lettres.CreerArticle(utilisateur);
    gestionnaire->Creer(true);
    lettres.LireArticle(premier, l);
    EXPECT_EQ(l.Libelle, u"Mot de passe_1");
    lettres.LireArticle(mdp, l);
    EXPECT_EQ(l.Libelle, u"Mot de passe");
    EXPECT_EQ(lettres.NombreArticles(), 2u);
}

// Signatures by the application that wrote the base: this product's base holding one signature
// gains "Signature 2" alone, whatever that signature's label.
TEST(NetTablesCourriers, SignaturesFollowTheApplicationOfTheBase) {
    const struct {
        const char16_t* Application;
        std::vector<String> Avant;
        std::vector<String> Apres;
    } cas[] = {
        {u"TLX", {u"Direction"}, {u"Direction", u"Signature 2"}},
        {u"TLX", {u"Signature 2"}, {u"Signature 2"}},
        {u"TLX", {u"A", u"B"}, {u"A", u"B"}},
        {u"VARENTA", {u"Signature 2", u"Autre"}, {u"Signature 2", u"Autre", u"Signature 1"}},
        {u"STV", {}, {}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Application));
        TCoupleBrvEssai c;
        c.Net->SetProduitEcriture(PVQ_BRIVEL);
        c.Net->SetVersion(TypeVersion({22, 0, 0, 0}, k.Application), true);
        TXiSignature& signatures = *c.BaseXi->XiSignature();
        for (const String& libelle : k.Avant) {
            TypeSignatureCP s{0, OCE_Utilisateur, libelle, {}};
            signatures.CreerArticle(s);
        }
        c.BaseXi->CreerArticlesInitiaux(nullptr, true);
        std::vector<String> libelles;
        for (uint32_t n : signatures) libelles.push_back(signatures.GetArticleExistant(n)->Contenu().Libelle);
        EXPECT_EQ(libelles, k.Apres);
    }
}
