#pragma once
// Where a report's pages go and what device they are laid out for: the printer (QPrinter: copies,
// collation, a confirmation above a page count, one print job per document), the screen (pages
// laid out as images of a chosen size, for the preview) and PDF (the screen's layout written by
// QPdfWriter, one file per document, protected by ProtectionPdf.h). Each page, a QPicture, is
// replayed at the device's origin. TListeCibleRapport holds at most one target per kind and
// stores their options under fixed keys.

#include "printing/rapports/Rapport.h"

#include <QSizeF>

#include <array>
#include <memory>

class QPrinter;

namespace cibles_messages {
inline constexpr const char16_t* RS_ConfirmationImpression =
    u"Vous avez lancé une impression de %d pages. Confirmez-vous cette impression ?";
inline constexpr const char16_t* RS_Attention = u"Attention !";
inline constexpr const char16_t* RS_VerifierFichier = u"Vérifiez qu'il n'est pas déjà ouvert par un autre programme.";
} // namespace cibles_messages

class TCibleRapportImprimante : public TCibleRapport {
public:
    // The printer is the caller's (a test makes one that writes PDF).
    TCibleRapportImprimante(TRapport* ARapport, QPrinter* APrinter);

    QSize TaillePapierEnPixels() override;
    QSize TaillePageEnPixels() override;
    std::unique_ptr<IConvertisseurUnitesImp> CreerConvertisseur() override;
    void ConfigurerCible() override;
    void OrienterCible(TPrinterOrientation AOrientation) override;
    void RestaurerCible() override;
    bool Lancer() override;
    void CalculerMargesNonImprimable();

    TOptionsCibleImprimante& OptionsImprimante() { return static_cast<TOptionsCibleImprimante&>(*FOptions); }

private:
    bool ImprimerDocument(const TDocument& ADocument, int32_t APremiere, int32_t ADerniere, const String& ATitre);

    QPrinter* FPrinter;
    bool FOrientationSauvee = false;
    TPrinterOrientation FSauvegardeOrientation = poPortrait;
};

class TCibleRapportEcran : public TCibleRapport {
public:
    explicit TCibleRapportEcran(TRapport* ARapport);

    QSize TaillePapierEnPixels() override;
    QSize TaillePageEnPixels() override;
    std::unique_ptr<IConvertisseurUnitesImp> CreerConvertisseur() override;
    void ConfigurerCible() override;
    void OrienterCible(TPrinterOrientation AOrientation) override;
    // No output of its own: it is shown by the preview.
    bool Lancer() override { return false; }

    TOptionsCibleImage& OptionsImage() { return static_cast<TOptionsCibleImage&>(*FOptions); }
    // Pixels per inch of the laid-out pages.
    int32_t ResolutionSortie = 96;

protected:
    TCibleRapportEcran(TRapport* ARapport, std::unique_ptr<TOptionsCible> AOptions);
    // The page's size in tenths of a millimetre, the longer side across in landscape.
    QSize TailleDocumentMMOrientee() const;
};

class TCibleRapportPDF : public TCibleRapportEcran {
public:
    explicit TCibleRapportPDF(TRapport* ARapport);

    // One file per document with one document per resource ("<name> <document>.pdf"), else one
    // ("<name>.pdf"), in the options' folder; the name is the report's job name. A file that
    // cannot be written is reported and the others are still written.
    bool Lancer() override;
    // The document's pages as PDF bytes.
    std::string GenererUnDocumentPDF(const TDocument& ADocument);

    TOptionsCiblePDF& OptionsPDF() { return static_cast<TOptionsCiblePDF&>(*FOptions); }
    // The files written by the last Lancer.
    std::vector<String> FichiersEcrits;
};

class TListeCibleRapport {
public:
    static constexpr std::array<const char16_t*, 6> cClesOptions = {
        u"", u"OptionsCibleImprimante", u"OptionsCibleMailImprimante", u"OptionsCiblePDF", u"OptionsCibleICAL",
        u"OptionsCiblePublication"};

    void AjouterCible(std::unique_ptr<TCibleRapport> ACible, TypeCibleRapport ATypeCible);
    TCibleRapport* GetCibleRapport(TypeCibleRapport ATypeCible) const;
    void Vider();
    void LireOptions(const TProprietes& AProps);
    void EcrireOptions(TProprietes& AProps) const;

private:
    std::array<std::unique_ptr<TCibleRapport>, 6> FListe;
};
