// The stored lesson book, homework, progressions and their links: the layouts chosen by product
// and version, today's bytes, the predefined categories, natures of support and media, a round trip
// through a real file by ident, the older entries split into content, visa and homework links,
// the older documents attached to a content, broken sections.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "storedtables/tests/BasesCahierDeTexteEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class T>
T LigneCdt(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

template <class T>
std::vector<T> LignesCdt(TXiClientServeur<T>& ATable) {
    std::vector<T> lignes;
    for (uint32_t n : ATable) lignes.push_back(ATable.GetArticleExistant(n)->Contenu());
    return lignes;
}

TEST(NetTablesCahierDeTexte, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Cahier;
        const char* Categorie;
        const char* Travail;
        const char* Contenu;
        const char* Nature;
        const char* Media;
        const char* Document;
        const char* TravailEleve;
        bool ConvertisseurProgression;
    };
    const Cas cas[] = {
        {PVQ_VARENTA, {10, 5, 0, 0}, "TNetCahierDeTexteVRTAvant12_0_0", "TNetCategorieCahierDeTexteVRTAvantBrivel",
         "TNetTravailAFaireVRTAvant12_0_0", "-", "-", "TNetMediaVRTAvantBrivel",
         "TNetRelationDocumentJointTAFAvantBrivel", "-", true},
        {PVQ_VARENTA, {11, 0, 0, 0}, "TNetCahierDeTexteVRTAvant12_0_0", "TNetCategorieCahierDeTexteVRTAvantBrivel",
         "TNetTravailAFaireVRTAvant12_0_0", "-", "-", "TNetMediaVRTAvantBrivel",
         "TNetRelationDocumentJointTAFAvantBrivel", "TNetRelationTravailAFaireEleve", true},
        {PVQ_VARENTA, {19, 0, 0, 0}, "TNetCahierDeTexteVRTAvantBrivel", "TNetCategorieCahierDeTexteVRTAvantBrivel",
         "TNetTravailAFaireVRTAvantBrivel", "-", "TNetNatureSupportBrvAvant2000", "TNetMediaVRTAvantBrivel",
         "TNetRelationDocumentJointTAFAvantBrivel", "TNetRelationTravailAFaireEleve", true},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetCahierDeTexte", "TNetCategorieCahierDeTexte", "TNetTravailAFaire",
         "TNetContenuDeCours", "TNetNatureSupport", "TNetMedia", "TNetRelationDocumentJointTAF",
         "TNetRelationTravailAFaireEleve", true},
        {PVQ_VARENTA, {21, 0, 0, 0}, "TNetCahierDeTexte", "TNetCategorieCahierDeTexte", "TNetTravailAFaire",
         "TNetContenuDeCours", "TNetNatureSupport", "TNetMedia", "TNetRelationDocumentJointTAF",
         "TNetRelationTravailAFaireEleve", false},
        {PVQ_TLX, {15, 0, 0, 0}, "-", "-", "-", "-", "TNetNatureSupportTlxAvant1600", "-", "-", "-", false},
        {PVQ_TLX, {19, 0, 0, 0}, "-", "-", "-", "-", "TNetNatureSupportBrvAvant2000", "-", "-", "-", false},
        {PVQ_BRIVEL, {19, 9, 0, 0}, "-", "-", "-", "-", "-", "-", "-", "-", false},
        {PVQ_BRIVEL, {22, 0, 0, 0}, "TNetCahierDeTexte", "TNetCategorieCahierDeTexte", "TNetTravailAFaire",
         "TNetContenuDeCours", "TNetNatureSupport", "TNetMedia", "TNetRelationDocumentJointTAF",
         "TNetRelationTravailAFaireEleve", false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        auto classe = [&](const char16_t* ATable) {
            TNetXi* net = c.Net->GetNetTableParNom(ATable);
            return net ? ToUtf8(net->ClassName()) : std::string("-");
        };
        EXPECT_EQ(classe(u"CAHIERDETEXTE"), k.Cahier);
        EXPECT_EQ(classe(u"CATEGORIECAHIERDETEXTE"), k.Categorie);
        EXPECT_EQ(classe(u"TRAVAILAFAIRE"), k.Travail);
        EXPECT_EQ(classe(u"CONTENUDECOURS"), k.Contenu);
        EXPECT_EQ(classe(u"NATURESUPPORT"), k.Nature);
        EXPECT_EQ(classe(u"MEDIA"), k.Media);
        EXPECT_EQ(classe(u"RELATIONDOCUMENTJOINTTAF"), k.Document);
        EXPECT_EQ(classe(u"RELATIONTRAVAILAFAIREELEVE"), k.TravailEleve);
        // The tables whose first stored version is 20 for every product.
        for (const char16_t* table : {u"VISACAHIERDETEXTE", u"PROGRESSION", u"DOSSIERPROGRESSION",
                                      u"RELATIONCAHIERDETEXTEELEMENT", u"RELATIONDOSSIERPROGRESSION",
                                      u"RELATIONDOSSIERPROGRESSIONELEMENT", u"RELATIONPROGRESSIONPROFESSEUR"})
            EXPECT_EQ(classe(table) != "-", !(k.Version < TypeVersion({20}))) << ToUtf8(table);
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        const bool convertisseur =
            dictionnaire && dictionnaire->Get(TConvertisseurCreationProgressionParDefautAvant21::Nom) != nullptr;
        EXPECT_EQ(convertisseur, k.ConvertisseurProgression);
    }
}

TEST(NetTablesCahierDeTexte, CurrentRecordsHaveTheirExactBytes) {
    using stockes_essai::OctetsEnregistrement;
    const TypeNetCahierDeTexte cahier{3, 4, cdt_essai::DomaineEssai(), true, u"p"};
    EXPECT_EQ(OctetsEnregistrement(cahier),
              TBytes(Octets().U32(3).U32(4).U8(0xFC).U8(0x07).U8(0).U8(0).U8(0).U8(0x01).U8(0).U8(0).U8(1).Chaine("p")));
    const TypeNetTravailAFaire travail{5, TDateTime(46030.5), u"L", 2, u"T"};
    EXPECT_EQ(OctetsEnregistrement(travail), TBytes(Octets().U32(5).F64(46030.5).Chaine("L").U32(2).Chaine("T")));
    const TypeNetVisaCahierDeTexte visa{6, 3, tGI_Personnel, 7, TDateTime(46031.0), u"V"};
    EXPECT_EQ(OctetsEnregistrement(visa), TBytes(Octets().U32(6).U32(3).U8(2).U32(7).F64(46031.0).Chaine("V")));
    const TypeNetMedia media{8, OCM_Pre_SMS, u"S", u"SMS", true};
    EXPECT_EQ(OctetsEnregistrement(media), TBytes(Octets().U32(8).U8(6).Chaine("S").Chaine("SMS").U8(1)));
    const TypeNetRelationCahierDeTexteElement element{1, 2, tGECDT_TravailAFaire, 3, -4, 5};
    EXPECT_EQ(OctetsEnregistrement(element), TBytes(Octets().U32(1).U32(2).U8(1).U32(3).I32(-4).U32(5)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationDocumentJointTAF{1, 2, tGECDT_ContenuDeCours, 3}),
              TBytes(Octets().U32(1).U32(2).U8(0).U32(3)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationTravailAFaireEleve{1, 2, 3, TDateTime(46029.5)}),
              TBytes(Octets().U32(1).U32(2).U32(3).F64(46029.5)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationDossierProgression{1, 2, 3, -1}),
              TBytes(Octets().U32(1).U32(2).U32(3).I32(-1)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationDossierProgressionElement{1, 2, tGECDT_TravailAFaire, 3, 4, true}),
              TBytes(Octets().U32(1).U32(2).U8(1).U32(3).I32(4).U8(1)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationProgressionProfesseur{1, 2, 3}),
              TBytes(Octets().U32(1).U32(2).U32(3)));
}

// A new base holds the predefined rows; every table comes back by ident, the idents and numbers
// of pupils parted; written again, every section keeps its bytes.
TEST(NetTablesCahierDeTexte, TablesRoundTripThroughAFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("cdt.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    EXPECT_EQ(A.XiCategorieCahierDeTexte()->NombreArticles(), 6u);
    EXPECT_EQ(A.XiNatureSupport()->NombreArticles(), 4u);
    const std::vector<TypeMedia> medias = LignesCdt(*A.XiMedia());
    ASSERT_EQ(medias.size(), 12u);
    EXPECT_EQ(std::count_if(medias.begin(), medias.end(), [](const TypeMedia& m) { return m.Envoi; }), 6);
    // Each medium in both directions before the next one.
    EXPECT_EQ(medias[0].OrigineCreation, OCM_Pre_Telephone);
    EXPECT_TRUE(medias[0].Envoi);
    EXPECT_EQ(medias[1].OrigineCreation, OCM_Pre_Telephone);
    EXPECT_FALSE(medias[1].Envoi);
    EXPECT_EQ(medias[2].OrigineCreation, OCM_Pre_Lettre);
    const uint32_t parti = conseils_essai::Eleve(A, u"Parti");
    cdt_essai::RemplirCahierDeTexteEssai(A);
    A.XiEleve()->Supprimer(parti);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](TXiClientServeur_* ATableA, TXiClientServeur_* ATableB, uint32_t ANumero) {
        const uint32_t numero = ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
        EXPECT_NE(numero, 0u);
        return numero;
    };
    const TypeCahierDeTexte cahierA = LignesCdt(*A.XiCahierDeTexte()).at(0);
    const TypeCahierDeTexte cahier = LigneCdt(*B.XiCahierDeTexte(), cahierA.Ident);
    EXPECT_EQ(cahier.NumeroCours, dansB(A.XiCours(), B.XiCours(), cahierA.NumeroCours));
    EXPECT_EQ(cahier.Domaine.Bits(), cdt_essai::DomaineEssai().Bits());
    EXPECT_TRUE(cahier.Publie);
    EXPECT_EQ(cahier.CommentairePrive, u"Revoir la fin");
    const uint32_t numeroCahier = B.XiCahierDeTexte()->NumeroDeIdent(cahierA.Ident);

    for (const TypeRelationCahierDeTexteElement& avant : LignesCdt(*A.XiRelationCahierDeTexteElement())) {
        const TypeRelationCahierDeTexteElement r = LigneCdt(*B.XiRelationCahierDeTexteElement(), avant.Ident);
        EXPECT_EQ(r.NumeroCahierDeTexte, numeroCahier);
        EXPECT_EQ(r.GenreElementCDT, avant.GenreElementCDT);
        EXPECT_EQ(r.NumeroElementCDT,
                  avant.GenreElementCDT == tGECDT_ContenuDeCours
                      ? dansB(A.XiContenuDeCours(), B.XiContenuDeCours(), avant.NumeroElementCDT)
                      : dansB(A.XiTravailAFaire(), B.XiTravailAFaire(), avant.NumeroElementCDT));
        EXPECT_EQ(r.NumeroRelationDossierProgressionElement,
                  avant.NumeroRelationDossierProgressionElement == 0
                      ? 0u
                      : dansB(A.XiRelationDossierProgressionElement(), B.XiRelationDossierProgressionElement(),
                              avant.NumeroRelationDossierProgressionElement));
    }
    const TypeContenuDeCours contenu = B.XiContenuDeCours()->GetArticleExistant(
        B.XiRelationCahierDeTexteElement()->PremierContenuDuCahierDeTexte(numeroCahier))->Contenu();
    EXPECT_EQ(contenu.Titre, u"Les fractions");
    EXPECT_EQ(contenu.Libelle, u"Addition de fractions");
    EXPECT_EQ(B.XiCategorieCahierDeTexte()->GetArticleExistant(contenu.NumeroCategorie)->Contenu().Libelle, u"Exposé");
    const TypeTravailAFaire travail = LignesCdt(*B.XiTravailAFaire()).at(0);
    EXPECT_EQ(travail.GenreTAF, G2_AFaire);
    EXPECT_EQ(travail.Titre, u"Fractions");
    EXPECT_EQ(double(travail.Date), 46030.0);

    for (const TypeVisaCahierDeTexte& avant : LignesCdt(*A.XiVisaCahierDeTexte())) {
        const TypeVisaCahierDeTexte v = LigneCdt(*B.XiVisaCahierDeTexte(), avant.Ident);
        EXPECT_EQ(v.NumeroCahierDeTexte, numeroCahier);
        EXPECT_EQ(v.GenreIndividu, avant.GenreIndividu);
        EXPECT_EQ(v.NumeroIndividu, avant.GenreIndividu == tGI_Personnel
                                        ? dansB(A.XiPersonnel(), B.XiPersonnel(), avant.NumeroIndividu)
                                        : 0u);
        EXPECT_EQ(v.Commentaire, avant.Commentaire);
    }
    const TypeRelationTravailAFaireEleve faitA = LignesCdt(*A.XiRelationTravailAFaireEleve()).at(0);
    const TypeRelationTravailAFaireEleve fait = LigneCdt(*B.XiRelationTravailAFaireEleve(), faitA.Ident);
    EXPECT_EQ(fait.NumeroEleve, dansB(A.XiEleve(), B.XiEleve(), faitA.NumeroEleve));
    EXPECT_NE(fait.NumeroEleve, faitA.NumeroEleve);
    EXPECT_EQ(double(fait.DateRealisation), 46029.5);

    const TypeProgression progression = LignesCdt(*B.XiProgression()).at(0);
    const TypeProgression progressionA = LignesCdt(*A.XiProgression()).at(0);
    EXPECT_EQ(progression.NumeroNiveau, dansB(A.XiNiveau(), B.XiNiveau(), progressionA.NumeroNiveau));
    EXPECT_EQ(progression.NumeroMatiere, dansB(A.XiMatiere(), B.XiMatiere(), progressionA.NumeroMatiere));
    EXPECT_EQ(progression.ReferenceBO, u"BO 2016");
    const TypeRelationDossierProgression arbreA = LignesCdt(*A.XiRelationDossierProgression()).at(0);
    const TypeRelationDossierProgression arbre = LigneCdt(*B.XiRelationDossierProgression(), arbreA.Ident);
    EXPECT_EQ(arbre.NumeroPere, dansB(A.XiDossierProgression(), B.XiDossierProgression(), arbreA.NumeroPere));
    EXPECT_EQ(arbre.NumeroFils, dansB(A.XiDossierProgression(), B.XiDossierProgression(), arbreA.NumeroFils));
    EXPECT_EQ(B.XiDossierProgression()->GetArticleExistant(arbre.NumeroFils)->Contenu().NumeroProgression,
              B.XiProgression()->NumeroDeIdent(progression.Ident));
    const TypeRelationDossierProgressionElement elementA = LignesCdt(*A.XiRelationDossierProgressionElement()).at(0);
    const TypeRelationDossierProgressionElement element =
        LigneCdt(*B.XiRelationDossierProgressionElement(), elementA.Ident);
    EXPECT_EQ(element.NumeroElementCDT, dansB(A.XiContenuDeCours(), B.XiContenuDeCours(), elementA.NumeroElementCDT));
    EXPECT_EQ(element.Ordre, 2);
    EXPECT_TRUE(element.EstPublic);
    const TypeRelationProgressionProfesseur partageA = LignesCdt(*A.XiRelationProgressionProfesseur()).at(0);
    EXPECT_EQ(LigneCdt(*B.XiRelationProgressionProfesseur(), partageA.Ident).NumeroProfesseur,
              dansB(A.XiProfesseur(), B.XiProfesseur(), partageA.NumeroProfesseur));
    EXPECT_EQ(B.XiCategorieCahierDeTexte()->NombreArticles(), 7u);
    EXPECT_EQ(B.XiNatureSupport()->NombreArticles(), 5u);
    EXPECT_EQ(B.XiMedia()->NombreArticles(), 13u);
    EXPECT_NE(B.XiMedia()->MediaPredefini(OCM_Pre_SMS, false), 0u);

    b.Enregistrer();
    const TSqueletteEssai avant(premier), apres(LireFichierCatalogueEssai(copie));
    for (const char16_t* table :
         {u"CAHIERDETEXTE", u"CATEGORIECAHIERDETEXTE", u"CONTENUDECOURS", u"TRAVAILAFAIRE", u"VISACAHIERDETEXTE",
          u"PROGRESSION", u"DOSSIERPROGRESSION", u"NATURESUPPORT", u"MEDIA", u"RELATIONCAHIERDETEXTEELEMENT",
          u"RELATIONTRAVAILAFAIREELEVE", u"RELATIONDOSSIERPROGRESSION", u"RELATIONDOSSIERPROGRESSIONELEMENT",
          u"RELATIONPROGRESSIONPROFESSEUR"}) {
        SCOPED_TRACE(ToUtf8(table));
        EXPECT_FALSE(avant.Element(table).empty());
        EXPECT_EQ(apres.Element(table), avant.Element(table));
    }

    // Only looking, a base makes none of them.
    B.XiCategorieCahierDeTexte()->Vider();
    B.XiNatureSupport()->Vider();
    B.XiMedia()->Vider();
    B.CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(B.XiCategorieCahierDeTexte()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiNatureSupport()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiMedia()->NombreArticles(), 0u);
}

// A user's row of a predefined label becomes the predefined row instead of a second one; only
// looking, a category or medium keeps its origin, while a nature takes it as the older program did.
TEST(NetTablesCahierDeTexte, UserRowsOfPredefinedLabelsAreTakenOver) {
    for (bool rechercheSeule : {false, true}) {
        SCOPED_TRACE(rechercheSeule);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        const uint32_t cours = cdt_essai::Categorie(B, u"Cours");
        TypeNatureSupport nature;
        B.XiNatureSupport()->RemplirArticleDefaut(nature);
        nature.Libelle = u"PEPS";
        const uint32_t peps = B.XiNatureSupport()->CreerArticle(nature);
        TypeMedia media;
        B.XiMedia()->RemplirArticleDefaut(media);
        media.Libelle = u"Fax";
        media.Code = u"F";
        media.Envoi = false;
        const uint32_t fax = B.XiMedia()->CreerArticle(media);
        B.CreerArticlesInitiaux(ClassOf<TXiCategorieCahierDeTexte>(), rechercheSeule);
        B.CreerArticlesInitiaux(ClassOf<TXiNatureSupport>(), rechercheSeule);
        B.CreerArticlesInitiaux(ClassOf<TXiMedia>(), rechercheSeule);
        EXPECT_EQ(B.XiCategorieCahierDeTexte()->NombreArticles(), rechercheSeule ? 1u : 6u);
        EXPECT_EQ(B.XiCategorieCahierDeTexte()->GetArticleExistant(cours)->Contenu().OrigineCreation,
                  rechercheSeule ? OCCCDT_Utilisateur : OCCCDT_Pre_Cours);
        EXPECT_EQ(B.XiNatureSupport()->NombreArticles(), rechercheSeule ? 1u : 4u);
        EXPECT_EQ(B.XiNatureSupport()->GetArticleExistant(peps)->Contenu().OrigineCreation, OCNS_Pre_PEPS);
        EXPECT_EQ(B.XiMedia()->NombreArticles(), rechercheSeule ? 1u : 12u);
        const TypeMedia lu = B.XiMedia()->GetArticleExistant(fax)->Contenu();
        EXPECT_EQ(lu.OrigineCreation, rechercheSeule ? OCM_Utilisateur : OCM_Pre_Fax);
        EXPECT_EQ(lu.Code, u"F");
    }
}

// A couple read as a marks-product base of that version, holding a course, a staff member and a
// category of ident 1 (or none).
struct TBaseCdtAncienne {
    TCoupleBrvEssai C;
    uint32_t Cours = 0, Personnel = 0, Categorie = 0;
    TBaseCdtAncienne(TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
        // The predefined rows a course refers to.
        C.Net->InitialiserBaseVide({}, false);
        VersionEssai(C, AProduit, AVersion);
        TBaseXiBrvEssai& B = *C.BaseXi;
        Cours = conseils_essai::Cours(B, true, false);
        Personnel = conseils_essai::Personnel(B, u"Dupuis");
        Categorie = cdt_essai::Categorie(B, u"Exposé");
    }
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->IdentDeNumero(ANumero); }
};

// Older entries become an entry, a lesson content linked to it and a visa; nothing empty is made.
TEST(NetTablesCahierDeTexte, OlderEntriesAreSplitIntoContentAndVisa) {
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        std::string Titre, Texte;
        bool AvecCategorie;
        double DateVisa;
        bool AvecPersonnel;
        bool Contenu;
        int Visa; // -1 none, -2 refused by the visas (none by the administration), else the person kind
    };
    const Cas cas[] = {
        {"19.x with everything", {19, 0, 0, 0}, "Titre", "Contenu", true, 46031.0, true, true, tGI_Personnel},
        {"19.x visa by the administration", {19, 0, 0, 0}, "", "Texte", false, 46031.0, false, true, -2},
        {"19.x staff without date", {19, 0, 0, 0}, "T", "", false, 0.0, true, true, tGI_Personnel},
        {"19.x nothing", {19, 0, 0, 0}, "", "", false, 0.0, false, false, -1},
        {"11.x with title, text and category", {11, 0, 0, 0}, "Chapitre", "Lecon 3", true, 0, false, true, -1},
        {"11.x empty", {11, 0, 0, 0}, "", "", false, 0, false, false, -1},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TBaseCdtAncienne base(PVQ_VARENTA, k.Version);
        TBaseXiBrvEssai& B = *base.C.BaseXi;
        const uint32_t categorie = k.AvecCategorie ? base.Ident(B.XiCategorieCahierDeTexte(), base.Categorie) : 0;
        const uint32_t cours = base.Ident(B.XiCours(), base.Cours);
        Octets o;
        o.U32(9);
        if (k.Version < TypeVersion({12})) {
            // The text lies in the old text table, read before.
            ChaineCourte(o, 255, k.Titre).U32(categorie).U32(k.Texte.empty() ? 0 : 77).U32(cours);
            if (!k.Texte.empty())
                LireSection(base.C, u"TEXTE", Section({Octets().U32(77).Chaine(k.Texte)}, true));
        } else {
            o.Chaine(k.Titre).Chaine(k.Texte).U32(categorie).U32(cours).F64(k.DateVisa);
            o.U32(k.AvecPersonnel ? base.Ident(B.XiPersonnel(), base.Personnel) : 0);
        }
        anciennes_essai::Annee(o).U8(1);
        const String arbre = Arbre(LireSection(base.C, u"CAHIERDETEXTE", Section({o}, true)).get());
        EXPECT_EQ(arbre == u"nil", k.Visa != -2) << ToUtf8(arbre);
        const TypeCahierDeTexte cahier = LigneCdt(*B.XiCahierDeTexte(), 9);
        const uint32_t numero = B.XiCahierDeTexte()->NumeroDeIdent(9);
        EXPECT_EQ(cahier.NumeroCours, base.Cours);
        EXPECT_TRUE(cahier.Publie);
        const uint32_t contenu = B.XiRelationCahierDeTexteElement()->PremierContenuDuCahierDeTexte(numero);
        EXPECT_EQ(B.XiContenuDeCours()->NombreArticles(), k.Contenu ? 1u : 0u);
        if (k.Contenu) {
            const TypeContenuDeCours c = B.XiContenuDeCours()->GetArticleExistant(contenu)->Contenu();
            EXPECT_EQ(ToUtf8(c.Titre), k.Titre);
            EXPECT_EQ(ToUtf8(c.Libelle), k.Texte);
            EXPECT_EQ(c.NumeroCategorie, k.AvecCategorie ? base.Categorie : 0u);
        }
        const std::vector<TypeVisaCahierDeTexte> visas = LignesCdt(*B.XiVisaCahierDeTexte());
        ASSERT_EQ(visas.size(), k.Visa < 0 ? 0u : 1u);
        // The entry and its content stay when its visa is refused.
        if (k.Visa < 0) continue;
        EXPECT_EQ(visas[0].NumeroCahierDeTexte, numero);
        EXPECT_EQ(visas[0].GenreIndividu, TypeGenreIndividu(k.Visa));
        EXPECT_EQ(visas[0].NumeroIndividu, k.AvecPersonnel ? base.Personnel : 0u);
        EXPECT_EQ(double(visas[0].DateVisa), k.DateVisa);
    }
}

// Older homework names its entry: a link to it; ident 0 makes none; an ident no entry has is
// reported and makes none. Older categories, natures and media take their origins from labels.
TEST(NetTablesCahierDeTexte, OlderHomeworkLinksAndLabelsOfOlderLists) {
    struct CasTravail {
        const char* Nom;
        TypeVersion Version;
        int Cahier; // 1 the entry, 0 none, -1 an unknown ident
    };
    const CasTravail cas[] = {
        {"19.x naming its entry", {19, 0, 0, 0}, 1},
        {"11.x naming its entry", {11, 0, 0, 0}, 1},
        {"11.x without entry", {11, 0, 0, 0}, 0},
        {"11.x naming an unknown entry", {11, 0, 0, 0}, -1},
    };
    for (const CasTravail& k : cas) {
        SCOPED_TRACE(k.Nom);
        TBaseCdtAncienne base(PVQ_VARENTA, k.Version);
        TBaseXiBrvEssai& B = *base.C.BaseXi;
        TypeCahierDeTexte cahier{0, base.Cours, cdt_essai::DomaineEssai(), false, u""};
        const uint32_t entree = B.XiCahierDeTexte()->CreerArticle(cahier);
        const uint32_t ident = k.Cahier == 1 ? base.Ident(B.XiCahierDeTexte(), entree) : k.Cahier == 0 ? 0 : 999;
        Octets o;
        o.U32(12).F64(46030.0);
        if (k.Version < TypeVersion({12}))
            ChaineCourte(o, 255, "Lire").U8(G1_AApprendre);
        else
            o.Chaine("Lire").U32(G1_AApprendre);
        o.U32(ident);
        const String arbre = Arbre(LireSection(base.C, u"TRAVAILAFAIRE", Section({o}, true)).get());
        EXPECT_EQ(arbre == u"nil", k.Cahier >= 0) << ToUtf8(arbre);
        const TypeTravailAFaire travail = LigneCdt(*B.XiTravailAFaire(), 12);
        EXPECT_EQ(travail.Libelle, u"Lire");
        EXPECT_EQ(travail.GenreTAF, G1_AApprendre);
        EXPECT_TRUE(travail.Titre.empty());
        const std::vector<uint32_t> elements = B.XiRelationCahierDeTexteElement()->ElementsDuCahierDeTexteDuGenre(
            entree, tGECDT_TravailAFaire);
        EXPECT_EQ(elements, k.Cahier == 1 ? std::vector<uint32_t>{B.XiTravailAFaire()->NumeroDeIdent(12)}
                                          : std::vector<uint32_t>{});
    }

    struct CasLibelle {
        const char* Libelle;
        uint8_t Categorie, Nature, Media;
    };
    const CasLibelle libelles[] = {
        {"  cours ", 1, 0, 0},           {"Devoir sur Table", 3, 0, 0}, {"TRAVAUX PRATIQUES", 6, 0, 0},
        {"ch", 0, OCNS_Pre_CH, 0},       {"Snb", 0, OCNS_Pre_SNB, 0},   {"courrier", 0, 0, OCM_Pre_Lettre},
        {"e-mail", 0, 0, OCM_Pre_Mail}, {"Divers", 0, 0, 0},
    };
    for (const CasLibelle& k : libelles) {
        SCOPED_TRACE(k.Libelle);
        TCoupleBrvEssai v19;
        VersionEssai(v19, PVQ_VARENTA, {19, 0, 0, 0});
        Octets categorie;
        ChaineCourte(categorie.U32(21), 150, k.Libelle);
        Octets media;
        ChaineCourte(ChaineCourte(media.U32(22), 5, "X"), 25, k.Libelle).U8(1);
        EXPECT_EQ(Arbre(LireSection(v19, u"CATEGORIECAHIERDETEXTE", Section({categorie}, true)).get()), u"nil");
        EXPECT_EQ(Arbre(LireSection(v19, u"MEDIA", Section({media}, true)).get()), u"nil");
        EXPECT_EQ(LigneCdt(*v19.BaseXi->XiCategorieCahierDeTexte(), 21).OrigineCreation, k.Categorie);
        const TypeMedia m = LigneCdt(*v19.BaseXi->XiMedia(), 22);
        EXPECT_EQ(m.OrigineCreation, k.Media);
        EXPECT_EQ(ToUtf8(m.Libelle), k.Libelle);
        EXPECT_TRUE(m.Envoi);
        TCoupleBrvEssai t15;
        VersionEssai(t15, PVQ_TLX, {15, 0, 0, 0});
        Octets nature;
        ChaineCourte(nature.U32(23), 25, k.Libelle);
        EXPECT_EQ(Arbre(LireSection(t15, u"NATURESUPPORT", Section({nature}, false)).get()), u"nil");
        EXPECT_EQ(LigneCdt(*t15.BaseXi->XiNatureSupport(), 23).OrigineCreation, k.Nature);
    }
    // Natures before 20 carry their origin.
    TCoupleBrvEssai t19;
    VersionEssai(t19, PVQ_TLX, {19, 0, 0, 0});
    Octets nature;
    ChaineCourte(nature.U32(24).U8(OCNS_Pre_BMP), 25, "Poste");
    EXPECT_EQ(Arbre(LireSection(t19, u"NATURESUPPORT", Section({nature}, true)).get()), u"nil");
    const TypeNatureSupport n = LigneCdt(*t19.BaseXi->XiNatureSupport(), 24);
    EXPECT_EQ(n.OrigineCreation, OCNS_Pre_BMP);
    EXPECT_EQ(n.Libelle, u"Poste");
}

// A document of an older base keeps its homework; a document of an entry goes with the entry's
// first lesson content, or one made for it from the default content, which a later document of the
// same entry finds again.
TEST(NetTablesCahierDeTexte, OlderDocumentsGoWithTheirHomeworkOrTheEntrysContent) {
    TBaseCdtAncienne base(PVQ_VARENTA, {19, 0, 0, 0});
    TBaseXiBrvEssai& B = *base.C.BaseXi;
    const uint32_t professeur = rencontres_essai::Professeur(B, u"Pascal");
    auto document = [&](const char16_t* ALibelle) {
        TypeDocumentJoint d;
        B.XiDocumentJoint()->RemplirArticleDefaut(d);
        d.NumeroProfesseur = professeur;
        d.LienExterne.LibellePublie = ALibelle;
        d.LienExterne.AdressePhysique = String(u"https://exemple.test/") + ALibelle;
        return base.Ident(B.XiDocumentJoint(), B.XiDocumentJoint()->CreerArticle(d));
    };
    auto entree = [&] {
        TypeCahierDeTexte cahier{0, base.Cours, cdt_essai::DomaineEssai(), false, u""};
        return B.XiCahierDeTexte()->CreerArticle(cahier);
    };
    const uint32_t avecContenu = entree(), sansContenu = entree();
    TypeContenuDeCours contenu{0, 0, u"Existant", u""};
    const uint32_t existant = B.XiContenuDeCours()->CreerArticle(contenu);
    cdt_essai::Element(B, avecContenu, tGECDT_ContenuDeCours, existant, 0);
    TypeTravailAFaire travail{0, TDateTime(46030.0), u"T", G2_AFaire, u""};
    const uint32_t numeroTravail = B.XiTravailAFaire()->CreerArticle(travail);
    auto ident = [&](uint32_t ACahier) { return base.Ident(B.XiCahierDeTexte(), ACahier); };
    const TBytes section =
        Section({Octets().U32(31).U32(document(u"a")).U32(base.Ident(B.XiTravailAFaire(), numeroTravail)).U32(ident(avecContenu)),
                 Octets().U32(32).U32(document(u"b")).U32(0).U32(ident(avecContenu)),
                 Octets().U32(33).U32(document(u"c")).U32(0).U32(ident(sansContenu)),
                 Octets().U32(34).U32(document(u"d")).U32(0).U32(ident(sansContenu))},
                true);
    EXPECT_EQ(Arbre(LireSection(base.C, u"RELATIONDOCUMENTJOINTTAF", section).get()), u"nil");
    TXiRelationDocumentJointTAF& liens = *B.XiRelationDocumentJointTAF();
    EXPECT_EQ(LigneCdt(liens, 31).GenreElementCDT, tGECDT_TravailAFaire);
    EXPECT_EQ(LigneCdt(liens, 31).NumeroElementCDT, numeroTravail);
    EXPECT_EQ(LigneCdt(liens, 32).GenreElementCDT, tGECDT_ContenuDeCours);
    EXPECT_EQ(LigneCdt(liens, 32).NumeroElementCDT, existant);
    const uint32_t cree = B.XiRelationCahierDeTexteElement()->PremierContenuDuCahierDeTexte(sansContenu);
    ASSERT_NE(cree, 0u);
    EXPECT_NE(cree, existant);
    EXPECT_EQ(LigneCdt(liens, 33).NumeroElementCDT, cree);
    EXPECT_EQ(LigneCdt(liens, 34).NumeroElementCDT, cree);
    EXPECT_EQ(B.XiContenuDeCours()->NombreArticles(), 2u);
}

// An element of a kind beyond content and homework names nothing, reading and writing; a visa of
// a kind without table is kept without person; the rows are kept with their error.
TEST(NetTablesCahierDeTexte, UnknownKindsNameNothing) {
    TBaseCdtAncienne base(PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *base.C.BaseXi;
    TypeCahierDeTexte cahier{0, base.Cours, cdt_essai::DomaineEssai(), false, u""};
    const uint32_t entree = B.XiCahierDeTexte()->CreerArticle(cahier);
    const uint32_t identEntree = base.Ident(B.XiCahierDeTexte(), entree);
    for (uint8_t genre : {uint8_t(2), uint8_t(200)}) {
        SCOPED_TRACE(int(genre));
        const String arbre = Arbre(LireSection(base.C, u"RELATIONCAHIERDETEXTEELEMENT",
                                               Section({Octets().U32(40 + genre % 7).U32(identEntree).U8(genre).U32(1).I32(0).U32(0)}, true))
                                       .get());
        EXPECT_NE(arbre.find(u"ElementCDT inexistant"), String::npos) << ToUtf8(arbre);
        EXPECT_EQ(LigneCdt(*B.XiRelationCahierDeTexteElement(), 40 + genre % 7).NumeroElementCDT, 0u);
    }
    auto& net = CoucheDe<TNetRelationDossierProgressionElement>(
        *base.C.Net->GetNetTableParNom(u"RELATIONDOSSIERPROGRESSIONELEMENT"));
    TypeNetRelationDossierProgressionElement stocke;
    ComPtr<IResultat> erreur;
    net.ArticleVersStocke({1, 0, TypeGenreElementCDT(3), 5, 0, false}, stocke, 1, 0, erreur);
    EXPECT_NE(Arbre(erreur.get()).find(u"ElementCDT inexistant"), String::npos);
    EXPECT_EQ(stocke.IdentElementCDT, 0u);

    const String arbre = Arbre(
        LireSection(base.C, u"VISACAHIERDETEXTE",
                    Section({Octets().U32(50).U32(identEntree).U8(tGI_Professeur).U32(1).F64(46031.0).Chaine("x")}, true))
            .get());
    EXPECT_NE(arbre.find(u"Individu inexistant"), String::npos);
    const TypeVisaCahierDeTexte visa = LigneCdt(*B.XiVisaCahierDeTexte(), 50);
    EXPECT_EQ(visa.NumeroIndividu, 0u);
    EXPECT_EQ(visa.NumeroCahierDeTexte, entree);
}

TEST(NetTablesCahierDeTexte, BrokenSectionsFailTheRead) {
    Octets cahier;
    cahier.U32(1).U32(1).Zeros(8).U8(0).Chaine("c");
    Octets cahier19;
    cahier19.U32(1).Chaine("t").I32(0x7FFFFFF0).Texte("c");
    Octets cahier11;
    ChaineCourte(cahier11.U32(1), 255, "t").U32(0);
    Octets travail11;
    ChaineCourte(travail11.U32(1).F64(1.0), 255, "x").U8(1);
    Octets media19;
    ChaineCourte(media19.U32(1), 5, "x");
    const TBytes element = Octets().U32(1).U32(1).U8(0).U32(1).I32(0).U32(0);
    const TBytes document19 = Octets().U32(1).U32(1).U32(0).U32(1);
    auto coupe = [](const TBytes& AOctets) { return TBytes(AOctets.begin(), AOctets.end() - 1); };
    struct Rupture {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Rupture ruptures[] = {
        {"entry cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"CAHIERDETEXTE", Section({coupe(cahier)}, true)},
        {"entries counted beyond", PVQ_BRIVEL, {22, 0, 0, 0}, u"CAHIERDETEXTE", Section({cahier}, true, 0x7FFFFFFF)},
        {"negative entry count", PVQ_BRIVEL, {22, 0, 0, 0}, u"CAHIERDETEXTE",
         stockes_essai::SectionCompteEssai(-1, {cahier})},
        {"19.x text beyond the bytes", PVQ_VARENTA, {19, 0, 0, 0}, u"CAHIERDETEXTE", Section({cahier19}, true)},
        {"11.x entry cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"CAHIERDETEXTE", Section({cahier11}, true)},
        {"11.x homework cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"TRAVAILAFAIRE",
         Section({travail11}, true)},
        {"19.x medium cut short", PVQ_VARENTA, {19, 0, 0, 0}, u"MEDIA", Section({media19}, true)},
        {"element cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONCAHIERDETEXTEELEMENT",
         Section({coupe(element)}, true)},
        {"negative element count", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONCAHIERDETEXTEELEMENT",
         stockes_essai::SectionCompteEssai(-3, {element})},
        {"19.x document cut short", PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONDOCUMENTJOINTTAF",
         Section({coupe(document19)}, true)},
        {"19.x documents counted beyond", PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONDOCUMENTJOINTTAF",
         Section({document19}, true, 0x7FFFFFFF)},
    };
    for (const Rupture& k : ruptures) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

// The older bases of the fuzz seeds: each section is read by the layout its product and version
// choose and makes its row.
// After an older marks base is read, the teachers of each subject service share one progression
// of its level and subject; a service without level makes none; a second run makes nothing more.
TEST(NetTablesCahierDeTexte, OlderMarksBasesGiveTheirSubjectServicesDefaultProgressions) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai c;
    c.Creer(dossier.Nom("progressions.tlx"));
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t trois = rencontres_essai::Professeur(B, u"Trois");
    const uint32_t sept = rencontres_essai::Professeur(B, u"Sept");
    const uint32_t niveau = cdt_essai::Niveau(B, u"3EME PRO");
    const uint32_t matiere = cdt_essai::Matiere(B, u"Maths");
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    TypeClasse classe;
    B.XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = u"3A";
    classe.NumeroNiveau = niveau;
    classe.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    const uint32_t troisA = B.XiClasse()->CreerArticle(classe);
    TypeSousMatiere oral{0, matiere, u"Oral"};
    const uint32_t sousMatiere = B.XiSousMatiere()->CreerArticle(oral);
    auto service = [&](TypeGenreService AGenre, uint32_t AProfesseur, uint32_t AClasse, uint32_t APere = 0,
                       bool ACoEnseignement = false) {
        TypeService s;
        B.XiService()->RemplirArticleDefaut(s);
        s.GenreService = AGenre;
        s.NumeroMatiere = AGenre == GS_SousMatiere ? sousMatiere : matiere;
        s.NumeroProfesseur = AProfesseur;
        s.NumeroClasse = AClasse;
        s.EstEnCoEnseignement = ACoEnseignement;
        s.IdentServicePere = APere ? B.XiService()->IdentDeNumero(APere) : 0;
        return B.XiService()->CreerArticle(s);
    };
    // Taught by Sept with Trois in co-teaching; by Trois alone; without a level.
    const uint32_t coEnseigne = service(GS_Matiere, sept, troisA, 0, true);
    service(GS_SousMatiere, trois, troisA, coEnseigne);
    service(GS_Matiere, trois, troisA);
    service(GS_Matiere, sept, 0);

    // The base read is older than the one the converter is registered for (see above).
    TConvertisseurCreationProgressionParDefautAvant21 convertisseur(&B);
    for (int passage = 0; passage < 2; ++passage) {
        SCOPED_TRACE(passage);
        ComPtr<IResultat> resultat;
        convertisseur.TraiterPostLecture(resultat);
        EXPECT_EQ(resultat, nullptr);
        const std::vector<TypeProgression> progressions = LignesCdt(*B.XiProgression());
        ASSERT_EQ(progressions.size(), 2u);
        std::vector<std::vector<uint32_t>> equipes;
        for (uint32_t numero : *B.XiProgression()) {
            const TypeProgression& p = B.XiProgression()->GetArticleExistant(numero)->Contenu();
            EXPECT_EQ(p.Titre, u"3EME PRO - Maths");
            EXPECT_EQ(p.NumeroNiveau, niveau);
            EXPECT_EQ(p.NumeroMatiere, matiere);
            EXPECT_EQ(p.ReferenceBO, u"");
            std::vector<uint32_t> equipe = B.XiRelationProgressionProfesseur()->ProfesseursDeLaProgression(numero);
            std::sort(equipe.begin(), equipe.end());
            equipes.push_back(equipe);
        }
        std::sort(equipes.begin(), equipes.end());
        ASSERT_LT(trois, sept);
        EXPECT_EQ(equipes, (std::vector<std::vector<uint32_t>>{{trois}, {trois, sept}}));
    }
}

TEST(NetTablesCahierDeTexte, OlderBasesOfTheSeedsAreReadByTheirLayouts) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesCahierDeTexteAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            const String nom = FromUtf8(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(nom);
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            const size_t avant = net->Table()->NombreArticles();
            LireSection(c, nom, s.Contenu);
            EXPECT_GT(net->Table()->NombreArticles(), avant);
        }
    }
}

} // namespace
