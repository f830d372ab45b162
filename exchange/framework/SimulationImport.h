#pragma once
// The import preview: every source column read as plain text and converted with the field the
// real import would use, the outcome of each value (taken, corrected, ignored, refused, with
// its message) recorded cell by cell in the view, the base left untouched.
//
// A preview line has one cell per column plus cell 0, the outcome of the whole line; a line
// whose cell 0 is not SEI_OK shows that outcome in every column (each keeps its own text).

#include "exchange/framework/ChampsStandards.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "exchange/framework/VuesImportExport.h"

#include <map>
#include <memory>
#include <vector>

class TStream;
class TImportSimulation;

enum TypeSourceImport : uint8_t { tsiTexteAvecSeparateur, tsiClipboard, tsiLDAP, tsiSQL, tsiBaseVeltrane };
TLX_ENUM(TypeSourceImport, tsiTexteAvecSeparateur, tsiClipboard, tsiLDAP, tsiSQL, tsiBaseVeltrane)

struct TypeInfosVisualisationCellule {
    String Valeur;
    TypeSolutionErreurImportation Solution = SEI_OK;
    String StrMessage;
};

class TInfosVisualisationLigne {
public:
    // ANbCol + 1 empty cells.
    explicit TInfosVisualisationLigne(int32_t ANbCol) : FTableau(size_t(std::max(ANbCol, 0)) + 1) {}
    void SetInfosAt(int32_t APosition, const TypeInfosVisualisationCellule& ACellule);
    // Solution and message, the value kept.
    void UpdateInfosAt(int32_t APosition, TypeSolutionErreurImportation ASolution, const String& AMessage);
    TypeSolutionErreurImportation GetSolutionAt(int32_t APosition) const;
    String GetMessageAt(int32_t APosition) const;
    String GetValeurAt(int32_t APosition) const;
    // The value read in place (empty outside the line).
    const String& ValeurAt(int32_t APosition) const {
        static const String vide;
        return APosition >= 0 && size_t(APosition) < FTableau.size() ? FTableau[size_t(APosition)].Valeur
                                                                     : vide;
    }
    int32_t GetNbColonnes() const { return int32_t(FTableau.size()) - 1; }

private:
    std::vector<TypeInfosVisualisationCellule> FTableau;
};

namespace simulation_messages {
inline constexpr const char16_t* RS_ValeurTropLongue =
    u"La valeur \"%s\" est trop longue (%d caractères pour %d caractères maximum)";
inline constexpr const char16_t* RS_ValeurTropCourte =
    u"La valeur \"%s\" n'est pas assez longue (%d caractères pour %d caractères minimum)";
inline constexpr const char16_t* RS_HorsBornes =
    u"La valeur \"%s\" est hors bornes.%sElle doit être supérieure ou égale à %s et inférieure ou égale à %s.";
inline constexpr const char16_t* RS_ChampObligatoireVide = u"Le champ obligatoire \"%s\" est vide";
inline constexpr const char16_t* RS_ChampVide = u"Le champ est vide et sera remplacé par la valeur par défaut";
inline constexpr const char16_t* RS_Enumere = u"La valeur doit appartenir à la liste de valeurs suivantes : %s %s";
inline constexpr const char16_t* RS_DureeIncorrecte =
    u"La valeur \"%s\" ne peut être convertie en durée.%sExemples corrects : 1%s15 pour 75 minutes ou 1%s25 pour 85 minutes.";
inline constexpr const char16_t* RS_PasHoraire = u"La durée doit être un multiple du pas horaire %s";
inline constexpr const char16_t* RS_FormatDate = u"Le format de date est incorrect.%sExemple correct : %s";
inline constexpr const char16_t* RS_FormatEntier = u"La valeur \"%s\" n'est pas un nombre entier valide.";
inline constexpr const char16_t* RS_FormatDouble = u"La valeur \"%s\" n'est pas un nombre réel valide.";
inline constexpr const char16_t* RS_Trim =
    u"Les espaces présents au début ou à la fin seront supprimés.%s\"%s\" devient \"%s\"";
inline constexpr const char16_t* RS_ErreurNonRepertoriee = u"Erreur non répertoriée. La ligne sera ignorée";
inline constexpr const char16_t* RS_ComplementairesManquants =
    u"Champ(s) complémentaire(s) \"%s\" manquant(s) ou vide(s)";
inline constexpr const char16_t* RS_ProblemeCorrespondance = u"Problème de correspondance";
inline constexpr const char16_t* RS_UnChampNonSpecifie = u"Le champ obligatoire %s n'est pas spécifié";
inline constexpr const char16_t* RS_ChampsNonSpecifies = u"Les champs obligatoires %s ne sont pas spécifiés";
} // namespace simulation_messages

class TViewImportSimulation : public TObject {
    TLX_CLASS(TViewImportSimulation, TObject)
public:
    explicit TViewImportSimulation(TypeSourceImport ATypeSource);
    ~TViewImportSimulation() override;

    String GetExtensionSource() const;
    String GetFiltreSource() const;
    // Neither is owned.
    void SetFichier(TStream* AStream, const String& ANomFichier);
    // The source of the kind (nil for a text file without stream and the other kinds), kept by
    // the source view; a preview reads as many tuples as the view shows. The text of the
    // clipboard kind is ATexteClipboard.
    virtual std::unique_ptr<TSourceImport> InitSourceImport(bool AEnSimulation, const String& ATexteClipboard = {});
    virtual void LireOptions(TProprietes* AProprietes);
    virtual void EcrireOptions(TProprietes* AProprietes);
    virtual void LireOptionsTable(TProprietes*, const String&) {}
    virtual void EcrireOptionsTable(TProprietes*, const String&) {}
    virtual void HandlerErreurImportSimulation(TypeCodeValidationImportExport ACode, TObject* ASender,
                                               EExceptionImportExport* AExcept, int32_t ANumeroTuple,
                                               const std::vector<String>& AListeChamps);
    virtual void HandlerErreurImportCorrespondance(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                   EExceptionImportExport* AExcept, int32_t ANumeroTuple,
                                                   const std::vector<String>& AListeChamps);

    int32_t GetNbColonnes() const;
    int32_t GetNbLignes() const { return int32_t(FListInfosVisualisation.size()); }
    void InitSimulation(TCorrespondanceImport* ACorres);
    // ARow from 0; an empty name is the line's own cell.
    void SetInfosChamp(const String& AChampSource, int32_t ARow, TypeSolutionErreurImportation ASolution,
                       const String& AMessage);
    // ARow from 1. The line's outcome, when it has one, hides the column's.
    void GetInfosChamp(const String& AChampSource, int32_t ARow, String& AValeur, TypeSolutionErreurImportation& ASolution,
                       String* APtrMessage) const;
    // Every line's value and outcome in one column, as GetInfosChamp gives them, read in place:
    // AVisiter(ALigne from 0, const String& AValeur, TypeSolutionErreurImportation ASolution).
    template <class F>
    void ParcourirColonne(const String& AChampSource, F&& AVisiter) const {
        const int32_t cellule = ColonneDe(AChampSource) + 1;
        for (size_t r = 0; r < FListInfosVisualisation.size(); ++r) {
            const TInfosVisualisationLigne& ligne = *FListInfosVisualisation[r];
            TypeSolutionErreurImportation solution = SEI_OK;
            if (FOrdreInfos) {
                const int32_t source = ligne.GetSolutionAt(0) != SEI_OK ? 0 : cellule;
                if (source > 0 || (source == 0 && ligne.GetSolutionAt(0) != SEI_OK))
                    solution = ligne.GetSolutionAt(source);
            }
            AVisiter(int32_t(r), ligne.ValeurAt(cellule > 0 ? cellule : -1), solution);
        }
    }
    // A preview of the import with the correspondence, as a mapping frame runs it: the
    // correspondence checked, then the source read into the lines.
    void Previsualiser(TImport* AImport, TCorrespondanceImport* ACorrespondance, const String& ATexteClipboard = {});

    TypeSourceImport TypeSource() const { return FTypeSource; }
    TViewSourceImportTxt* ViewSourceTxt() const { return FViewSource.get(); }
    TViewImportSource* ViewSource() const { return FViewSource.get(); }
    TViewImportExportTable* ViewTable() const { return FViewTable; }
    void SetViewTable(TViewImportExportTable* AViewTable) { FViewTable = AViewTable; }
    TOptionsFormatImportExport* OptionsFormat() const { return FOptionsFormat.get(); }
    const std::vector<std::unique_ptr<TInfosVisualisationLigne>>& ListInfosVisualisation() const {
        return FListInfosVisualisation;
    }
    bool ErreursCorrespondance() const { return FErreursCorrespondance; }
    const String& MsgErreurCorrespondance() const { return FMsgErreurCorrespondance; }
    int32_t NbChampsObligatoiresManquants() const { return FNbChampsObligatoiresManquants; }
    // The column number of a source column name, -1 before a run or when unknown.
    int32_t ColonneDe(const String& AChampSource) const;

protected:
    friend class TImportSimulation;
    // A field's label in the table view (its name without one).
    String LibelleChamp(TChampImportExport* AChamp) const;

    TypeSourceImport FTypeSource;
    std::unique_ptr<TViewSourceImportTxt> FViewSource;
    std::unique_ptr<TOptionsFormatImportExport> FOptionsFormat;
    TStream* FStream = nullptr;
    TCorrespondanceImport* FCorrespondance = nullptr;
    TViewImportExportTable* FViewTable = nullptr;
    std::vector<std::unique_ptr<TInfosVisualisationLigne>> FListInfosVisualisation;
    std::unique_ptr<std::map<String, int32_t>> FOrdreInfos;
    int32_t FNbChampsObligatoiresManquants = 0;
    bool FErreursCorrespondance = false;
    String FMsgErreurCorrespondance;
    String FNomFichier;
};

// The import that reads every column as text and converts it with the real import's field.
class TImportSimulation : public TImport {
    TLX_CLASS(TImportSimulation, TImport)
public:
    // Neither is owned.
    TImportSimulation(TImport* AImportASimuler, TCorrespondanceImport* ACorrespondance);

    void DeclarerChamps() override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                   TCorrespondanceImport* ACorresp) override;
    int32_t LancerImportSimulation(TSourceImport* ASource, TViewImportSimulation* AViewSource,
                                   const TypeHandlerImportExport& AHandlerErreur);

private:
    TImport* FImportASimuler;
    TCorrespondanceImport* FCorrespondance;
    std::unique_ptr<TCorrespondanceImport> FCorrespondanceSimu;
    TViewImportSimulation* FViewSimulation = nullptr;
    TOptionsFormatImportExport* FOptions = nullptr;
};
