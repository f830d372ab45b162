#pragma once
// Fields that hold several values: lists split by the options' list separator, families
// ("<family> sub-family"), rooms ("<group> room") and one text cut into sub-fields by a
// separator.

#include "exchange/framework/ChampsStandards.h"

#include <vector>

class TChampImportListe : public TChampImport {
    TLX_CLASS(TChampImportListe, TChampImport)
public:
    // ALgMax: the maximum length of each value (0: none).
    TChampImportListe(const String& ANom, bool AObligatoire, int32_t ALgMax = 0)
        : TChampImport(ANom, AObligatoire), FTailleMax(ALgMax) {}
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    String StrValeur() override;
    void InitialiserValeur() override { FVal.clear(); }
    bool ValeurEstRenseignee() override { return !FVal.empty(); }
    int32_t GetNbValeurs() const { return int32_t(FVal.size()); }
    // As read: trimmed unless it was quoted; empty out of range.
    String GetValeur(int32_t APosition) const;

    int32_t FTailleMax;
    bool FAvecBlancAutorise = true;
    std::vector<String> FVal;
    int32_t FCurrentIndex = 0;

protected:
    char16_t FSeparateurLu = u';';
};

class TChampImportFamille : public TChampImportListe {
    TLX_CLASS(TChampImportFamille, TChampImportListe)
public:
    using TChampImportListe::TChampImportListe;
    bool AutoriseAssociationMultiple() override { return true; }
    bool ValeurEstRenseignee() override { return !FVal.empty() || EstComposite(); }
    // Creates the family of one value when needed and links the resource to it.
    virtual void CreerEtAssocierFamille(const String& AValeur, uint32_t ARessource) = 0;

    // Several columns feeding the field become one list sub-field each.
    void InitialiserImport(TCorrespondanceImport* ACorresp);
    void CreerEtAssocierFamilles(uint32_t ARessource);
    // "<family> sub-family": the family (empty without "<...>") and the sub-family (at most
    // 255 characters).
    static void DecomposerFamille(const String& AValeur, String& AFamille, String& ASousFamille);

    int32_t FNbCreationFamille = 0;
    int32_t FNbCreationSousFamille = 0;
    String FNomSousChamp;
};

// "<group> room", or a room without group.
void DecomposerSalle(const String& AValeur, String& AGroupe, String& ASalle);

class TChampImportSalle : public TChampImportString {
    TLX_CLASS(TChampImportSalle, TChampImportString)
public:
    using TChampImportString::TChampImportString;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    String FGroupe;
    String FSalle;
};

class TChampImportSalles : public TChampImportListe {
    TLX_CLASS(TChampImportSalles, TChampImportListe)
public:
    using TChampImportListe::TChampImportListe;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    void InitialiserValeur() override;
    String GetGroupe(int32_t APosition) const;
    String GetSalle(int32_t APosition) const;
    std::vector<String> FGroupe;
    std::vector<String> FSalle;
};

// One text cut into sub-fields by a separator; the last sub-field takes the rest.
class TChampImportMulti : public TChampImportString {
    TLX_CLASS(TChampImportMulti, TChampImportString)
public:
    using TChampImportString::TChampImportString;
    void InitSousChamps(char16_t ASepare, const std::vector<String>& ALibelles, const std::vector<int32_t>& ATailles);
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    String GetValeur(int32_t APosition) const;

    std::vector<String> FValeurs;
    char16_t FMultiSepare = u'/';
    std::vector<String> FArrayLibelle;
    std::vector<int32_t> FArrayTaille;
};

class TChampExportListe : public TChampExport {
    TLX_CLASS(TChampExportListe, TChampExport)
public:
    using TChampExport::TChampExport;
    void GetAs(String& AVal, TOptionsFormatImportExport* AFormat) override;
    void InitialiserValeur() override { FVal.clear(); }
    bool EstTexteLibre() override { return true; }
    int32_t GetNombreDeValeurs() const { return int32_t(FVal.size()); }

    std::vector<String> FVal;
    int32_t FCurrentIndex = -1;
};

class TChampExportListeSimple : public TChampExportListe {
    TLX_CLASS(TChampExportListeSimple, TChampExportListe)
public:
    using TChampExportListe::TChampExportListe;
    void GetAs(String& AVal, TOptionsFormatImportExport* AFormat) override;
};

class TChampExportFamille : public TChampExportListe {
    TLX_CLASS(TChampExportFamille, TChampExportListe)
public:
    // Never mandatory; AToutesLesFamilles has no effect on the field itself.
    TChampExportFamille(const String& ANom, const String& AColonne, bool AToutesLesFamilles);
    bool EstCompositeRemplacable() override { return true; }
    void Initialiser(TOptionsFormatImportExport* AFormat) override;
    void GetAs(String& AVal, TOptionsFormatImportExport* AFormat) override;
    // The column titles, one per family.
    virtual std::vector<String> InitialiserSousChamps(TOptionsFormatImportExport* AFormat) = 0;
    virtual int32_t InitialiserNombreFamille() = 0;
    // The values of the family of rank ARang (from 1) for a resource.
    virtual std::vector<String> GetValeurParRang(uint32_t ANumRessource, int32_t ARang) = 0;
    void SetValeur(TOptionsFormatImportExport* AFormat, uint32_t ANumRessource, int32_t ARang);
    int32_t GetNombreLignes() const { return int32_t(FNbValeursParFamille.size()); }
    void SetCurrentFamille(int32_t AValue);

    bool FQueRenseignees = false;
    int32_t FNombreFamilles = 0;
    std::vector<uint32_t> FNbValeursParFamille;
    int32_t FCurrentFamille = 0;
};
