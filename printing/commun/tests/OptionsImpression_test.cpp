// The print options: every object written to a property tree and read back into a fresh one
// equals what was written (the PDF password excepted: it is never written), Assign copies, the
// defaults, the stored keys read one by one, the pixel conversions through the current converter.

#include "printing/commun/ConvertisseurUnites.h"
#include "printing/commun/OptionsCibleICALBrv.h"
#include "printing/commun/OptionsImpression.h"

#include "foundation/properties/Proprietes.h"

#include <gtest/gtest.h>

namespace {

// The current converter for the scope of a test.
class TConvertisseurEssai {
public:
    explicit TConvertisseurEssai(int32_t ADpi, int32_t AEcran = 96) {
        GConvertisseurUnitesImp =
            std::make_unique<TConversionsUnitesImp>(TypeResolution{ADpi, ADpi}, TypeResolution{AEcran, AEcran});
    }
    ~TConvertisseurEssai() { GConvertisseurUnitesImp.reset(); }
};

template <class T>
void ModifierCible(T& o) {
    o.UnDocumentParRessource = true;
}

void Modifier(TOptionsCibleImprimante& o) {
    ModifierCible(o);
    o.CopiesTriees = true;
    o.FormatPapier = 9;
    o.NoirEtBlanc = true;
    o.LisibiliteNoirEtBlanc = true;
}
void Modifier(TOptionsCibleImage& o) {
    ModifierCible(o);
    o.RenduImage.FormatDocument = impA3;
    o.SetTailles(1200, 900);
    o.RenduImage.UniteDocumentPersonnalise = imgMillimetre;
}
void Modifier(TOptionsCiblePDF& o) {
    Modifier(static_cast<TOptionsCibleImage&>(o));
    o.PDFModifiable = true;
    o.PDFImprimable = false;
    o.PDFProtegeParMdp = true;
    o.OuvertureDossier = true;
}
void Modifier(TOptionsCibleICALAutoBrv& o) {
    Modifier(static_cast<TOptionsCibleImage&>(o));
    o.AjoutDateNomFichier = o.GestionFuseauHoraire = o.OuvertureDossier = o.IgnorerCalendrierVide = true;
    o.NomFichierAvecUID = true;
    o.NomFichierAvecCleUnique = false;
    o.Repertoire = u"/srv/exports/ical";
    o.RenduCours.Memo.Activer(true);
    o.RenduCours.MettreRenduProf(TRenduCoursBRV::impAffProfCivilite, true);
    o.RenduEvenement.Matiere.Activer(false);
    o.RenduEvenement.OrdreContenu.SetElement(0, 6);
    o.RenduEvenement.OrdreContenu.SetElement(6, 0);
    o.FiltreCours = {impAvecPartiePourClasse, impAvecCoursAnnules};
    o.AvecGenerationComposantes = true;
}

bool Egaux(const TRenduCoursBRV& a, const TRenduCoursBRV& b) {
    return a.Matiere == b.Matiere && a.Professeur == b.Professeur && a.ClasseGroupePartie == b.ClasseGroupePartie &&
           a.AvecClasseEleve == b.AvecClasseEleve && a.Salle == b.Salle && a.AutresClassesGroupes == b.AutresClassesGroupes &&
           a.Site == b.Site && a.AvecSiteTous == b.AvecSiteTous && a.Alternance == b.Alternance &&
           a.Ponderation == b.Ponderation && a.LibelleCours == b.LibelleCours && a.Effectif == b.Effectif &&
           a.Memo == b.Memo && a.RenduMatiere == b.RenduMatiere && a.RenduProf == b.RenduProf &&
           a.RenduClasseGroupePartie == b.RenduClasseGroupePartie &&
           a.OrdreContenu.Elements() == b.OrdreContenu.Elements() && a.DateClotureNotation == b.DateClotureNotation &&
           a.President == b.President && a.Personnel == b.Personnel && a.RenduPresident == b.RenduPresident &&
           a.RenduPersonnel == b.RenduPersonnel && a.Eleve == b.Eleve && a.Responsable == b.Responsable &&
           a.RenduEleve == b.RenduEleve && a.RenduResponsable == b.RenduResponsable && a.Desiderata == b.Desiderata;
}

bool Egaux(const TOptionsCibleICALAutoBrv& a, const TOptionsCibleICALAutoBrv& b) {
    return a.UnDocumentParRessource == b.UnDocumentParRessource && a.RenduImage == b.RenduImage &&
           a.AjoutDateNomFichier == b.AjoutDateNomFichier && a.GestionFuseauHoraire == b.GestionFuseauHoraire &&
           a.OuvertureDossier == b.OuvertureDossier && a.IgnorerCalendrierVide == b.IgnorerCalendrierVide &&
           a.NomFichierAvecUID == b.NomFichierAvecUID && a.NomFichierAvecCleUnique == b.NomFichierAvecCleUnique &&
           a.Repertoire == b.Repertoire && Egaux(a.RenduCours, b.RenduCours) &&
           Egaux(a.RenduEvenement, b.RenduEvenement) && a.FiltreCours == b.FiltreCours &&
           a.AvecGenerationComposantes == b.AvecGenerationComposantes;
}

TEST(OptionsImpression, ChaqueCibleRelueEgaleACeQuiAEteEcrit) {
    {
        TOptionsCibleImprimante o, relu;
        Modifier(o);
        TProprietes p;
        o.EcrireProps(p);
        relu.LireProps(p);
        EXPECT_TRUE(relu.UnDocumentParRessource && relu.CopiesTriees && relu.NoirEtBlanc && relu.LisibiliteNoirEtBlanc);
        EXPECT_EQ(relu.FormatPapier, 9);
        // Copies and quality belong to the printer of the moment: not stored.
        EXPECT_FALSE(p.ProprieteExiste(u"NbCopies"));
    }
    {
        TOptionsCiblePDF o, relu;
        Modifier(o);
        o.PDFMotDePasse = u"secret";
        TProprietes p;
        o.EcrireProps(p);
        relu.LireProps(p);
        EXPECT_EQ(relu.RenduImage, o.RenduImage);
        EXPECT_TRUE(relu.PDFModifiable && !relu.PDFImprimable && relu.PDFProtegeParMdp && relu.OuvertureDossier);
        // The password stays in memory: no key holds it, in clear or otherwise.
        EXPECT_TRUE(relu.PDFMotDePasse.empty());
        for (auto e = p.GetEnumerator(); e.MoveNext();)
            if (e.GetCurrent().ValeurProp.TypeProp() == TProprietes::tvString) {
                EXPECT_EQ(e.GetCurrent().ValeurProp.AsString().find(u"secret"), String::npos);
            }
    }
    {
        TOptionsCibleICALAutoBrv o, relu;
        Modifier(o);
        TProprietes p;
        o.EcrireProps(p);
        relu.LireProps(p);
        EXPECT_TRUE(Egaux(o, relu));
    }
    {
        TOptionsRapport o, relu;
        o.Orientation = poPortrait;
        o.AvecDate = o.AvecPage = o.AvecEtab = o.AvecPied = false;
        o.AvecBase = o.AvecLogo = true;
        o.LogoIdent = 42;
        o.Pied = {u"Ligne 1", u"Ligne 2"};
        o.MargesPage = TMarges(1.5L, 2, 0.5L, 3);
        o.PolicePied = TPoliceImpression(u"Liberation Sans", 10, 6);
        TProprietes p;
        o.EcrireProps(p);
        relu.LireProps(p);
        EXPECT_EQ(relu.Orientation, poPortrait);
        EXPECT_TRUE(!relu.AvecDate && !relu.AvecPage && !relu.AvecEtab && !relu.AvecPied && relu.AvecBase && relu.AvecLogo);
        EXPECT_EQ(relu.LogoIdent, 42u);
        EXPECT_EQ(relu.Pied, o.Pied);
        EXPECT_TRUE(relu.MargesPage.MemesValeurs(o.MargesPage));
        EXPECT_EQ(relu.PolicePied, o.PolicePied);
        EXPECT_EQ(p.Get<TProprietes*>(u"Page.Entete", nullptr)->NbProprietes(), 6);
    }
    {
        TOptionsImprimable o, relu;
        o.GestionRenvois = impRenvoisApresPage;
        o.EstRenvoisParBloc = true;
        o.Police = TPoliceImpression(u"Courier", 11, 4);
        o.RenduTitre.Police = TPoliceImpression(u"Times", 14, 7);
        o.PoliceCommentaire = TPoliceImpression(u"Arial", 6, 2);
        TProprietes p;
        o.EcrireProps(p);
        relu.LireProps(p);
        EXPECT_EQ(relu.GestionRenvois, impRenvoisApresPage);
        EXPECT_TRUE(relu.EstRenvoisParBloc);
        EXPECT_EQ(relu.Police, o.Police);
        EXPECT_EQ(relu.RenduTitre.Police, o.RenduTitre.Police);
        EXPECT_EQ(relu.PoliceCommentaire, o.PoliceCommentaire);
    }
}

TEST(OptionsImpression, AssignCopieTouteLaCibleEtRefuseUneAutreClasse) {
    TOptionsCibleICALAutoBrv o, copie;
    Modifier(o);
    o.DeclencherAlerteCible = true;
    o.LimiteAlerteCible = 50;
    copie.Assign(o);
    EXPECT_TRUE(Egaux(o, copie));
    EXPECT_TRUE(copie.DeclencherAlerteCible);
    EXPECT_EQ(copie.LimiteAlerteCible, 50);

    TOptionsCiblePDF pdf, copiePdf;
    Modifier(pdf);
    pdf.PDFMotDePasse = u"m0t";
    pdf.Repertoire = u"/srv/pdf";
    copiePdf.Assign(pdf);
    // A copied target keeps its protection.
    EXPECT_TRUE(copiePdf.PDFProtegeParMdp && !copiePdf.PDFImprimable && copiePdf.PDFModifiable);
    EXPECT_EQ(copiePdf.PDFMotDePasse, u"m0t");
    EXPECT_EQ(copiePdf.Repertoire, u"/srv/pdf");

    TOptionsCibleImprimante imp, copieImp;
    imp.FormatPapierDisponible = {{u"A4", 9}, {u"Letter", 1}};
    imp.NbCopies = 3;
    copieImp.Assign(imp);
    copieImp.Assign(imp);
    EXPECT_EQ(copieImp.FormatPapierDisponible, imp.FormatPapierDisponible);
    EXPECT_EQ(copieImp.NbCopies, 3);
    EXPECT_THROW(copieImp.Assign(pdf), EInvalidCast);
}

TEST(OptionsImpression, Defauts) {
    const TOptionsCiblePDF pdf;
    EXPECT_EQ(pdf.RenduImage.FormatDocument, impA4);
    EXPECT_EQ(pdf.RenduImage.UniteDocumentPersonnalise, imgMillimetre);
    EXPECT_TRUE(pdf.PDFImprimable && !pdf.PDFModifiable && !pdf.PDFProtegeParMdp && pdf.ConfirmationRepertoire);
    const TOptionsCibleImage image;
    EXPECT_EQ(image.RenduImage.FormatDocument, impPersonnalise);
    EXPECT_EQ(image.RenduImage.TailleDocumentPersonnalise(), (TypeTaille{1024, 768}));
    const TOptionsCibleICALBrv ical;
    EXPECT_EQ(ical.FiltreCours, TypeOptionsFiltreCours{impAvecClassePourClasse});
    EXPECT_TRUE(ical.NomFichierAvecCleUnique && !ical.GestionFuseauHoraire && ical.ConfirmationRepertoire);
    const TOptionsRapport rapport;
    EXPECT_EQ(rapport.Orientation, poLandscape);
    EXPECT_TRUE(rapport.AvecDate && rapport.AvecPage && rapport.AvecEtab && rapport.AvecPied && rapport.AvecCopyright);
    EXPECT_EQ(rapport.MargesPage.Haut(), 1);
    EXPECT_EQ(rapport.PolicePied, TPoliceImpression(u"Arial", 8, 5));
    const TOptionsImprimable imprimable;
    EXPECT_EQ(imprimable.Titre, u"Titre non précisé");
    EXPECT_EQ(imprimable.RenduTitre.Alignement, taCenter);
    EXPECT_TRUE(imprimable.RenduTitre.StylePolice.Contains(fsBold));
    EXPECT_EQ(imprimable.RenduTitre.Police.TailleSouhaitee, 12);
    EXPECT_EQ(imprimable.Police, TPoliceImpression(u"Arial", 8, 3));
}

TEST(OptionsImpression, LectureClefParClef) {
    // An empty tree changes nothing; one key changes only its field.
    TOptionsCibleImprimante o;
    o.FormatPapier = 5;
    TProprietes vide;
    o.LireProps(vide);
    EXPECT_EQ(o.FormatPapier, 5);
    EXPECT_FALSE(o.NoirEtBlanc);
    TProprietes un;
    un.Ajouter(u"NoirEtBlanc", true);
    o.LireProps(un);
    EXPECT_TRUE(o.NoirEtBlanc);
    EXPECT_FALSE(o.CopiesTriees);
    EXPECT_EQ(o.FormatPapier, 5);

    // Older stored options kept the image settings in "ImageHTML": they win over the top ones.
    TOptionsCibleImage image;
    TProprietes p;
    p.Ajouter(u"FormatDocument", int32_t(impA5));
    p.Ajouter(u"ImageHTML.FormatDocument", int32_t(impA3));
    p.Ajouter(u"ImageHTML.TailleDocumentPersonnaliseX", 5000);
    p.Ajouter(u"ImageHTML.TailleDocumentPersonnaliseY", 100);
    image.LireProps(p);
    EXPECT_EQ(image.RenduImage.FormatDocument, impA3);
    // Bounded sizes: the width at most 3000, the height at least 300.
    EXPECT_EQ(image.RenduImage.TailleDocumentPersonnalise(), (TypeTaille{3000, 300}));
    image.SetTailles(100, 5000);
    EXPECT_EQ(image.RenduImage.TailleDocumentPersonnalise(), (TypeTaille{100, 5000}));

    // A password stored by an older version is still read, and the next write leaves it out.
    TOptionsCiblePDF pdf;
    TProprietes ancien;
    ancien.Ajouter(u"PDFMdP", u"ancien");
    pdf.LireProps(ancien);
    EXPECT_EQ(pdf.PDFMotDePasse, u"ancien");
    TProprietes nouveau;
    pdf.EcrireProps(nouveau);
    EXPECT_FALSE(nouveau.ProprieteExiste(u"PDFMdP"));

    // Stored iCal options without a filter read back as the default filter.
    TOptionsCibleICALBrv ical;
    ical.FiltreCours = {impAvecCoursAnnules};
    ical.LireProps(vide);
    EXPECT_EQ(ical.FiltreCours, TOptionsCibleICALBrv::cFiltreParDefaut);
}

TEST(OptionsImpression, PixelsParLeConvertisseurCourant) {
    TConvertisseurEssai c(600);
    TOptionsImprimable o;
    // 0.05 cm is 12 pixels at 600 dpi, 0.04 cm 9: three quarters of 9.
    EXPECT_EQ(o.MargesTexte.HautEnPixels(), 12);
    EXPECT_EQ(o.MargesTexte.GaucheEnPixels(), 9);
    EXPECT_EQ(o.MiniMargeTexteEnPixels(), 6);
    EXPECT_EQ(o.Police.TailleSouhaiteeEnPixels(0), 67); // 8 points = 66.67 pixels
    EXPECT_EQ(o.HauteurLigneStd(0), 67 + 12 + 12);
    EXPECT_NEAR(double(GConvertisseurUnitesImp->PixelsEnMillimetresX(600)), 254.0, 1e-9);

    TMarges m(1, 2, 3, 4);
    m.SetEnPixels(0, 50);
    EXPECT_EQ(m.Unite, impPixel);
    EXPECT_EQ(m.GaucheEnPixels(), 50);
    EXPECT_EQ(m.HautEnPixels(), 2); // the same number, now pixels
    EXPECT_EQ(m.BasEnPixels(), 4);

    TRenduImage a4;
    // 210 mm at 96 pixels per inch on the screen.
    EXPECT_EQ(a4.TailleDocumentPixel(), (TypeTaille{794, 1123}));
    EXPECT_EQ(a4.TailleDocumentMM(), (TypeTaille{2100, 2970}));

    TOptionsRapport r;
    r.AvecDate = r.AvecPage = r.AvecLogo = r.AvecEtab = false;
    r.AvecBase = true;
    r.NomBase = u"  ";
    EXPECT_FALSE(r.EnTetePagePresente());
    r.NomBase = u"Lycée";
    EXPECT_TRUE(r.EnTetePagePresente());
}

TEST(OptionsImpression, SansConvertisseurLaConversionEstRefusee) {
    GConvertisseurUnitesImp.reset();
    const TOptionsImprimable o;
    EXPECT_THROW(o.MiniMargeTexteEnPixels(), EInvalidOperation);
}

} // namespace
