#include "printing/rapports/Cibles.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/properties/Proprietes.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/Encodages.h"
#include "printing/commun/ExceptionsImpression.h"
#include "printing/rapports/DessinImp.h"
#include "printing/rapports/ProtectionPdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <climits>

#include <cmath>
#include <set>

using namespace cibles_messages;

namespace {

// The maker's name: the creator, author and producer of every PDF file the reports write.
constexpr const char* cEditeurPdf = "Veltrane";

QPageLayout::Orientation EnQt(TPrinterOrientation o) { return o == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait; }

// The pages of the document within the range, each as many times as the copies ask: all the
// pages then again when collated, each page repeated otherwise.
std::vector<int32_t> PagesAImprimer(const TDocument& d, int32_t APremiere, int32_t ADerniere, int32_t ACopies,
                                    bool ATriees) {
    std::vector<int32_t> pages;
    for (const TPage& p : d.Pages)
        if (p.FNumeroPage >= APremiere && p.FNumeroPage <= ADerniere) pages.push_back(p.FNumeroPage);
    std::vector<int32_t> r;
    const int32_t n = std::max(ACopies, 1);
    if (ATriees)
        for (int32_t c = 0; c < n; ++c) r.insert(r.end(), pages.begin(), pages.end());
    else
        for (int32_t p : pages) r.insert(r.end(), size_t(n), p);
    return r;
}

// A page, recorded in the device's pixels, drawn at its origin: a picture is replayed scaled by
// the device's resolution over its own, which the pages' coordinates already hold.
void RejouerPage(QPainter& APainter, const QPicture& APage, const QPaintDevice& ASortie) {
    APainter.save();
    APainter.scale(double(APage.logicalDpiX()) / ASortie.logicalDpiX(), double(APage.logicalDpiY()) / ASortie.logicalDpiY());
    APainter.drawPicture(0, 0, APage);
    APainter.restore();
}

} // namespace

// --- Printer -------------------------------------------------------------------------------------

struct TCibleRapportImprimante::TypeReglagesImprimante {
    QString Nom;
    int32_t Copies = 1;
    int32_t Resolution = 0;
    bool Triees = false;
    bool Gris = false;
    QPageSize Taille;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
};

TCibleRapportImprimante::~TCibleRapportImprimante() = default;

TCibleRapportImprimante::TCibleRapportImprimante(TRapport* ARapport, QPrinter* APrinter)
    : TCibleRapport(ARapport), FPrinter(APrinter) {
    FOptions = std::make_unique<TOptionsCibleImprimante>();
    CalculerMargesNonImprimable();
}

void TCibleRapportImprimante::CalculerMargesNonImprimable() {
    const QMarginsF m = FPrinter->pageLayout().marginsPoints();
    TMarges& ni = FOptions->MargesNonImprimable;
    ni.Unite = impCentimetre;
    // Points to centimetres, rounded up to the tenth of a millimetre.
    const auto cm = [](double APoints) { return std::ceil(APoints / 72.0 * 254.0) / 100.0L; };
    ni.SetGauche(cm(m.left()));
    ni.SetHaut(cm(m.top()));
    ni.SetDroite(ni.Gauche());
    ni.SetBas(ni.Haut());
}

QSize TCibleRapportImprimante::TaillePageEnPixels() {
    return FPrinter->pageLayout().paintRectPixels(FPrinter->resolution()).size();
}

QSize TCibleRapportImprimante::TaillePapierEnPixels() {
    FRapport->SetTaillePage(TaillePageEnPixels());
    return FPrinter->pageLayout().fullRectPixels(FPrinter->resolution()).size();
}

std::unique_ptr<IConvertisseurUnitesImp> TCibleRapportImprimante::CreerConvertisseur() {
    return std::make_unique<TConvertisseurUnitesImp>(FPrinter);
}

void TCibleRapportImprimante::ConfigurerCible() {
    const TOptionsCibleImprimante& o = OptionsImprimante();
    // Configured again before the settings were put back (the preview configures before its
    // output, the pages dialog when the copies change): the settings saved stay the user's,
    // not the report's.
    if (!FSauvegarde)
        FSauvegarde.reset(new TypeReglagesImprimante{FPrinter->printerName(), FPrinter->copyCount(),
                                                     FPrinter->resolution(), FPrinter->collateCopies(),
                                                     FPrinter->colorMode() == QPrinter::GrayScale,
                                                     FPrinter->pageLayout().pageSize(),
                                                     FPrinter->pageLayout().orientation()});
    if (o.NbCopies > 0) FPrinter->setCopyCount(o.NbCopies);
    if (o.Qualite > 0) FPrinter->setResolution(o.Qualite);
    FPrinter->setCollateCopies(o.CopiesTriees);
    FPrinter->setColorMode(o.NoirEtBlanc ? QPrinter::GrayScale : QPrinter::Color);
    if (o.FormatPapier != 0)
        if (const QPageSize taille(QPageSize::id(o.FormatPapier)); taille.isValid()) FPrinter->setPageSize(taille);
    OrienterCible(FRapport->Options().Orientation);
}

void TCibleRapportImprimante::LireFormatsPapier(const QList<QPageSize>& ATailles,
                                                std::vector<std::pair<String, int16_t>>& AListe) {
    std::vector<std::pair<String, int16_t>> formats;
    for (const QPageSize& t : ATailles)
        // A paper the printer's settings cannot name by a code of its own cannot be chosen again.
        if (const int code = t.windowsId(); t.id() != QPageSize::Custom && code > 0 && code <= INT16_MAX)
            formats.push_back({String(reinterpret_cast<const char16_t*>(t.name().utf16()), size_t(t.name().size())),
                               int16_t(code)});
    if (formats.empty()) return;
    std::stable_sort(formats.begin(), formats.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    AListe = std::move(formats);
}

void TCibleRapportImprimante::LireFormatsPapier(std::vector<std::pair<String, int16_t>>& AListe) const {
    LireFormatsPapier(QPrinterInfo(*FPrinter).supportedPageSizes(), AListe);
}

void TCibleRapportImprimante::ControlerConfigurationCible(bool& ACibleModifie) {
    TOptionsCibleImprimante& o = OptionsImprimante();
    const auto& formats = o.FormatPapierDisponible;
    if (formats.empty()) return;
    const auto a = [&](int16_t ACode) {
        return std::any_of(formats.begin(), formats.end(), [&](const auto& f) { return f.second == ACode; });
    };
    if (a(o.FormatPapier)) return;
    o.FormatPapier = a(cCodePapierA4) ? cCodePapierA4 : formats.front().second;
    ACibleModifie = true;
}

void TCibleRapportImprimante::LireConfigurationCible(bool& ACibleModifie) {
    TOptionsCibleImprimante& o = OptionsImprimante();
    const QPageSize taille = FPrinter->pageLayout().pageSize();
    const QSizeF mm = taille.size(QPageSize::Millimeter);
    FRapport->SetTaillePapier(QSize(int32_t(std::lround(mm.width() * 10)), int32_t(std::lround(mm.height() * 10))));
    o.NbCopies = FPrinter->copyCount();
    o.Qualite = int16_t(std::clamp(FPrinter->resolution(), 0, int(INT16_MAX)));
    o.CopiesTriees = FPrinter->collateCopies();
    o.NoirEtBlanc = FPrinter->colorMode() == QPrinter::GrayScale;
    const int16_t code = int16_t(taille.windowsId());
    ACibleModifie = code != o.FormatPapier;
    o.FormatPapier = code;
    LireFormatsPapier(o.FormatPapierDisponible);
    ControlerConfigurationCible(ACibleModifie);
    // The sheet as the printer lays it out, in its orientation.
    const TConvertisseurUnitesImp convertisseur(FPrinter);
    const QSize pixels = FPrinter->pageLayout().fullRectPixels(FPrinter->resolution()).size();
    FRapport->SetTaillePapier(QSize(int32_t(std::lround(double(convertisseur.PixelsEnMillimetresX(pixels.width())))),
                                    int32_t(std::lround(double(convertisseur.PixelsEnMillimetresY(pixels.height()))))));
}

void TCibleRapportImprimante::OrienterCible(TPrinterOrientation AOrientation) {
    if (FPrinter->pageLayout().orientation() != EnQt(AOrientation)) FPrinter->setPageOrientation(EnQt(AOrientation));
    const QSizeF mm = FPrinter->pageLayout().fullRect(QPageLayout::Millimeter).size();
    FRapport->SetTaillePapier(QSize(int32_t(std::floor(mm.width() * 10)), int32_t(std::floor(mm.height() * 10))));
    CalculerMargesNonImprimable();
}

void TCibleRapportImprimante::RestaurerCible() {
    // Settings saved from one printer are not pushed onto another one chosen since.
    if (FSauvegarde && FPrinter->printerName() == FSauvegarde->Nom) {
        FPrinter->setCopyCount(FSauvegarde->Copies);
        FPrinter->setResolution(FSauvegarde->Resolution);
        FPrinter->setCollateCopies(FSauvegarde->Triees);
        FPrinter->setColorMode(FSauvegarde->Gris ? QPrinter::GrayScale : QPrinter::Color);
        if (FSauvegarde->Taille.isValid()) FPrinter->setPageSize(FSauvegarde->Taille);
        FPrinter->setPageOrientation(FSauvegarde->Orientation);
    }
    FSauvegarde.reset();
}

bool TCibleRapportImprimante::ImprimerDocument(const TDocument& ADocument, int32_t APremiere, int32_t ADerniere,
                                               const String& ATitre) {
    if (ADocument.Pages.Count() == 0) return false;
    const TOptionsCibleImprimante& o = OptionsImprimante();
    // The printer makes the copies when it can; else they are drawn here.
    const bool copiesIci = !FPrinter->supportsMultipleCopies();
    FPrinter->setCopyCount(copiesIci ? 1 : std::max(o.NbCopies, 1));
    const std::vector<int32_t> pages =
        PagesAImprimer(ADocument, APremiere, ADerniere, copiesIci ? o.NbCopies : 1, o.CopiesTriees);
    if (pages.empty()) return false;
    FPrinter->setDocName(EnQString(ATitre));
    QPainter p;
    bool premiere = true;
    for (int32_t numero : pages) {
        const TPrinterOrientation orientation = [&] {
            for (const TPage& page : ADocument.Pages)
                if (page.FNumeroPage == numero) return page.FOrientation;
            return FRapport->Options().Orientation;
        }();
        FPrinter->setPageOrientation(EnQt(orientation));
        if (premiere) {
            if (!p.begin(FPrinter)) throw EExceptionImpression(u"Impression impossible : imprimante indisponible");
            premiere = false;
        } else {
            FPrinter->newPage();
        }
        FRapport->TitreInfoProgression(u"Impression en cours...");
        RejouerPage(p, *FRapport->PageApercu(numero), *FPrinter);
        FRapport->Progresser(1);
    }
    p.end();
    return true;
}

bool TCibleRapportImprimante::Lancer() {
    struct TLiberation {
        TRapport& R;
        ~TLiberation() { R.LibererPages(); }
    } liberation{*FRapport};
    if (FRapport->NombrePagesApercu() == 0) {
        FRapport->TitreInfoProgression(u"Génération en cours...");
        FRapport->GenererPages();
    }
    const TOptionsCibleImprimante& o = OptionsImprimante();
    const bool parRessource = o.UnDocumentParRessource;
    const int32_t premiere = parRessource ? 1 : FListeDocuments.NumeroPremierePage();
    const int32_t derniere = parRessource ? FListeDocuments.NombrePagesTotal() : FListeDocuments.NumeroDernierePage();
    if (derniere <= 0 || premiere <= 0 || derniere < premiere) return false;
    const int32_t nombre = derniere - premiere + 1;
    // Only a yes prints: the question closed by the window's own means answers nothing, which
    // is no consent to a print of hundreds of pages.
    if (o.DeclencherAlerteCible && o.LimiteAlerteCible > 0 && nombre > o.LimiteAlerteCible &&
        MessageSimple(true, Format(RS_ConfirmationImpression, nombre), RS_Attention, GMS_Question,
                      TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, true, true) != cReponseMessageSimpleOui)
        throw EExceptionImpressionInterruption(impression_messages::RS_Interruption);
    FRapport->InitProgression(nombre);
    const String job = FRapport->Options().NomDuJob;
    if (!parRessource) return ImprimerDocument(FListeDocuments.DocumentUnique(), premiere, derniere, job);
    bool resultat = false;
    for (int32_t d = 0; d < FListeDocuments.Count(); ++d) {
        const TDocument& doc = *FListeDocuments.GetValeur(d);
        const String titre = Trim(job).empty() ? doc.NomEnAscii() : job + u"_" + doc.NomEnAscii();
        resultat = ImprimerDocument(doc, 1, derniere, titre) || resultat;
    }
    return resultat;
}

// --- Screen --------------------------------------------------------------------------------------

TCibleRapportEcran::TCibleRapportEcran(TRapport* ARapport) : TCibleRapport(ARapport) {
    FOptions = std::make_unique<TOptionsCibleImage>();
}

TCibleRapportEcran::TCibleRapportEcran(TRapport* ARapport, std::unique_ptr<TOptionsCible> AOptions)
    : TCibleRapport(ARapport) {
    FOptions = std::move(AOptions);
}

QSize TCibleRapportEcran::TailleDocumentMMOrientee() const {
    const TRenduImage& rendu = static_cast<const TOptionsCibleImage&>(*FOptions).RenduImage;
    TypeTaille t = rendu.TailleDocumentMM();
    if (rendu.FormatDocument != impPersonnalise && (FRapport->Options().Orientation == poLandscape) != (t.cx > t.cy))
        std::swap(t.cx, t.cy);
    return QSize(t.cx, t.cy);
}

QSize TCibleRapportEcran::TaillePageEnPixels() {
    const QSize mm = TailleDocumentMMOrientee();
    // Tenths of a millimetre at the output's resolution.
    return QSize(int32_t(std::lround(mm.width() / 254.0 * ResolutionSortie)),
                 int32_t(std::lround(mm.height() / 254.0 * ResolutionSortie)));
}

QSize TCibleRapportEcran::TaillePapierEnPixels() {
    const QSize t = TaillePageEnPixels();
    FRapport->SetTaillePage(t);
    return t;
}

std::unique_ptr<IConvertisseurUnitesImp> TCibleRapportEcran::CreerConvertisseur() {
    return std::make_unique<TConversionsUnitesImp>(TypeResolution{ResolutionSortie, ResolutionSortie},
                                                   TConvertisseurUnitesImp::ResolutionEcran());
}

void TCibleRapportEcran::ConfigurerCible() { FRapport->SetTaillePapier(TailleDocumentMMOrientee()); }
void TCibleRapportEcran::OrienterCible(TPrinterOrientation) { FRapport->SetTaillePapier(TailleDocumentMMOrientee()); }

// --- PDF -----------------------------------------------------------------------------------------

TCibleRapportPDF::TCibleRapportPDF(TRapport* ARapport) : TCibleRapportEcran(ARapport, std::make_unique<TOptionsCiblePDF>()) {
    ResolutionSortie = 300;
}

std::string TCibleRapportPDF::GenererUnDocumentPDF(const TDocument& ADocument) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&tampon);
        w.setResolution(ResolutionSortie);
        w.setCreator(QString::fromUtf8(cEditeurPdf));
        w.setTitle(EnQString(ADocument.FNom));
        const QSize mm = TailleDocumentMMOrientee();
        const QPageSize taille(QSizeF(std::min(mm.width(), mm.height()) / 10.0, std::max(mm.width(), mm.height()) / 10.0),
                               QPageSize::Millimeter);
        const TPrinterOrientation avant = FRapport->Options().Orientation;
        w.setPageLayout(QPageLayout(taille, EnQt(avant), QMarginsF()));
        QPainter p;
        bool premiere = true;
        for (const TPage& page : ADocument.Pages) {
            w.setPageOrientation(EnQt(page.FOrientation));
            if (premiere) {
                p.begin(&w);
                premiere = false;
            } else {
                w.newPage();
            }
            RejouerPage(p, *FRapport->PageApercu(page.FNumeroPage), w);
            FRapport->Progresser(1);
        }
        p.end();
    }
    return std::string(octets.constData(), size_t(octets.size()));
}

bool TCibleRapportPDF::Lancer() {
    FichiersEcrits.clear();
    TOptionsCiblePDF& o = OptionsPDF();
    String dossier = o.Repertoire;
    String nom = FRapport->Options().NomDuJob;
    // Asking for one file only: several files are named after their documents. The name chosen
    // comes with its folder.
    if (o.ConfirmationRepertoire && Dialogues) {
        if (!Dialogues->EnregistrerLeFichierSous(dossier, nom, u"pdf", u"pdf", !o.UnDocumentParRessource))
            return false;
        o.Repertoire = dossier;
        if (const size_t barre = nom.rfind(u'/'); barre != String::npos) {
            dossier = barre == 0 ? u"/" : nom.substr(0, barre);
            nom = nom.substr(barre + 1);
        }
    }
    struct TLiberation {
        TRapport& R;
        ~TLiberation() { R.LibererPages(); }
    } liberation{*FRapport};
    if (FRapport->NombrePagesApercu() == 0) {
        FRapport->TitreInfoProgression(u"Génération en cours...");
        FRapport->GenererPages();
    }
    FRapport->InitProgression(FListeDocuments.NombrePagesTotal());
    FRapport->TitreInfoProgression(u"Création des fichiers PDF ...");
    TypeProtectionPdf protection;
    const bool imprimable = o.PDFImprimable && o.AutorisePDFImprimable;
    const bool modifiable = o.PDFModifiable && o.AutorisePDFImprimable;
    protection.Chiffrer = !modifiable;
    protection.AutoriserImpression = imprimable;
    if (!modifiable && o.PDFProtegeParMdp) protection.MotDePasseOuverture = ToUtf8(o.PDFMotDePasse);
    while (dossier.size() > 1 && dossier.back() == u'/') dossier.pop_back();
    // The names keep their letters, whatever their script; two documents of the run never go
    // to one file: a name met again (without regard to case, as a shared folder may compare
    // them) takes the first free "_2", "_3"...
    std::set<String> nomsPris;
    const auto nomLibre = [&](const String& ANom) {
        String base = NettoyerNomFichierUnicode(ANom);
        if (base.empty()) base = u"Document";
        String nom = base;
        for (int32_t rang = 2; !nomsPris.insert(AnsiLowerCase(nom)).second; ++rang) nom = base + u"_" + IntToStr(rang);
        return nom;
    };
    const auto ecrire = [&](const TDocument& ADocument, const String& ANom) {
        if (ADocument.Pages.Count() == 0) return;
        const String fichier = nomLibre(ANom) + u".pdf";
        // In the options' folder even without the dialog: a bare name would land wherever the
        // server happened to be started.
        const String chemin = dossier.empty()   ? fichier
                              : dossier == u"/" ? u"/" + fichier
                                                : dossier + u"/" + fichier;
        std::string erreur;
        if (EcrirePdfProtege(ToUtf8(chemin), GenererUnDocumentPDF(ADocument), protection, erreur,
                             {cEditeurPdf, cEditeurPdf})) {
            FichiersEcrits.push_back(chemin);
            return;
        }
        MessageSimple(true, RS_VerifierFichier, u"Création de \"" + fichier + u"\" impossible !", GMS_Erreur,
                      TypeBoutonsMessageSimple{BMS_OK}, nullptr, true, true);
    };
    // Without a name of its own, each file is named after its document alone (not "_Martin").
    if (o.UnDocumentParRessource)
        for (int32_t d = 0; d < FListeDocuments.Count(); ++d) {
            const TDocument& document = *FListeDocuments.GetValeur(d);
            ecrire(document, Trim(nom).empty() ? document.FNom : nom + u" " + document.FNom);
        }
    else
        ecrire(FListeDocuments.DocumentUnique(), nom);
    if (o.OuvertureDossier && Dialogues) Dialogues->OuvertureExplorateur(dossier);
    return !FichiersEcrits.empty();
}

// --- List ----------------------------------------------------------------------------------------

void TListeCibleRapport::AjouterCible(std::unique_ptr<TCibleRapport> ACible, TypeCibleRapport ATypeCible) {
    if (ATypeCible == impCibleAucune) return;
    FListe[ATypeCible] = std::move(ACible);
}

TCibleRapport* TListeCibleRapport::GetCibleRapport(TypeCibleRapport ATypeCible) const {
    return ATypeCible == impCibleAucune ? nullptr : FListe[ATypeCible].get();
}

void TListeCibleRapport::Vider() {
    for (auto& c : FListe) c.reset();
}

void TListeCibleRapport::LireOptions(const TProprietes& AProps) {
    for (size_t i = 1; i < FListe.size(); ++i)
        if (FListe[i] && AProps.ProprieteExiste(cClesOptions[i]))
            if (const TProprietes* p = AProps.Get<TProprietes*>(cClesOptions[i], nullptr)) FListe[i]->LireOptions(*p);
}

void TListeCibleRapport::EcrireOptions(TProprietes& AProps) const {
    for (size_t i = 1; i < FListe.size(); ++i)
        if (FListe[i]) {
            AProps.Ajouter(cClesOptions[i], static_cast<TProprietes*>(nullptr));
            FListe[i]->EcrireOptions(*AProps.Get<TProprietes*>(cClesOptions[i], nullptr));
        }
}
