#pragma once
// Where a report's pages go and what device they are laid out for: the printer (QPrinter: copies,
// collation, a confirmation above a page count, one print job per document), the screen (pages
// laid out as images of a chosen size, for the preview) and PDF (the screen's layout written by
// QPdfWriter, one file per document, protected by ProtectionPdf.h, its author and producer the
// maker; a file's name keeps the letters of the document's, and no two documents of one run
// share a file: a name met again takes "_2", "_3"...). Each page, a QPicture, is
// replayed at the device's origin. TListeCibleRapport holds at most one target per kind and
// stores their options under fixed keys.

#include "printing/rapports/Rapport.h"


#include <array>
#include <memory>

class QPrinter;

namespace cibles_messages {
inline constexpr const char16_t* RS_ConfirmationImpression =
    u"Vous avez lancé une impression de %d pages. Confirmez-vous cette impression ?";
inline constexpr const char16_t* RS_Attention = u"Attention !";
inline constexpr const char16_t* RS_VerifierFichier = u"Vérifiez qu'il n'est pas déjà ouvert par un autre programme.";
} // namespace cibles_messages

// Paper formats travel as the printer's paper codes (those of the Windows device settings,
// which QPageSize knows: 9 is A4, 8 A3, 1 Letter). The printer's settings are saved before the
// report configures it and put back when its pages are released, unless another printer was
// chosen meanwhile.
class QPageSize;
template <typename T> class QList;

class TCibleRapportImprimante : public TCibleRapport {
public:
    static constexpr int16_t cCodePapierA4 = 9;

    // The printer is the caller's (a test makes one that writes PDF).
    TCibleRapportImprimante(TRapport* ARapport, QPrinter* APrinter);
    ~TCibleRapportImprimante() override;

    QSize TaillePapierEnPixels() override;
    QSize TaillePageEnPixels() override;
    std::unique_ptr<IConvertisseurUnitesImp> CreerConvertisseur() override;
    // Saves the printer's settings, then sets copies, quality (a resolution in dots per inch),
    // collation, colour, paper and the report's orientation from the options.
    void ConfigurerCible() override;
    // After the user changed the printer's settings in a dialog: the options and the report's
    // paper read from it, its formats listed and the chosen one checked; ACibleModifie: the
    // paper changed.
    void LireConfigurationCible(bool& ACibleModifie);
    // The chosen format kept when the printer has it, else A4, else its first; unchanged when it
    // lists none. ACibleModifie set when the format changed.
    void ControlerConfigurationCible(bool& ACibleModifie);
    void OrienterCible(TPrinterOrientation AOrientation) override;
    void RestaurerCible() override;
    bool Lancer() override;
    void CalculerMargesNonImprimable();
    // The printer's paper formats, sorted by name; the list unchanged when it reports none.
    void LireFormatsPapier(std::vector<std::pair<String, int16_t>>& AListe) const;
    static void LireFormatsPapier(const QList<QPageSize>& ATailles,
                                  std::vector<std::pair<String, int16_t>>& AListe);

    TOptionsCibleImprimante& OptionsImprimante() { return static_cast<TOptionsCibleImprimante&>(*FOptions); }
    // For the printer's own dialog.
    QPrinter* Imprimante() const { return FPrinter; }

private:
    bool ImprimerDocument(const TDocument& ADocument, int32_t APremiere, int32_t ADerniere, const String& ATitre);

    // The printer's settings as they were before configuring; none when not saved.
    struct TypeReglagesImprimante;

    QPrinter* FPrinter;
    std::unique_ptr<TypeReglagesImprimante> FSauvegarde;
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

// What the PDF target asks of the windows: where to write, and showing the folder afterwards.
class IDialoguesFichiersPDF {
public:
    virtual ~IDialoguesFichiersPDF() = default;
    // The save dialog, opened on the folder and the name: the folder chosen, and the name with
    // its folder and without its extension. False when the user refused. AConfirmerEcrasement:
    // ask before replacing an existing file.
    virtual bool EnregistrerLeFichierSous(String& ADossier, String& ANom, const String& AFiltre,
                                          const String& AExtension, bool AConfirmerEcrasement) = 0;
    virtual void OuvertureExplorateur(const String& ADossier) = 0;
};

class TCibleRapportPDF : public TCibleRapportEcran {
public:
    explicit TCibleRapportPDF(TRapport* ARapport);

    // One file per document with one document per resource ("<name> <document>.pdf", or
    // "<document>.pdf" when the name is blank), else one ("<name>.pdf"); the name is the report's job name, in the options' folder. With
    // ConfirmationRepertoire and dialogs, the user chooses folder and name first (False, nothing
    // written, when he refuses) and the folder is kept in the options. A file that cannot be
    // written is reported and the others are still written. With OuvertureDossier the folder
    // is shown afterwards.
    bool Lancer() override;
    // The document's pages as PDF bytes.
    std::string GenererUnDocumentPDF(const TDocument& ADocument);

    TOptionsCiblePDF& OptionsPDF() { return static_cast<TOptionsCiblePDF&>(*FOptions); }
    // The files written by the last Lancer.
    std::vector<String> FichiersEcrits;
    // The windows' dialogs (not owned); none in a program without windows.
    IDialoguesFichiersPDF* Dialogues = nullptr;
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
