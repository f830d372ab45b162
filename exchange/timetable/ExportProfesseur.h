#pragma once
// The teacher export: one line per teacher in name order, or with lists one value per line, one
// line per family of the teacher numbered "<record>.<line on three digits>". The administrative
// fields need the user's right on them; the connection login and password, each its own right,
// are written in clear only to an export file that its owner alone may read.

#include "exchange/timetable/ExportTlx.h"

#include <vector>

class TChampExportCoordonnees;
class TChampExportFamillesTlx;
class TChampExportFonctionTlx;
class TChampExportNatureSupportTlx;
class TChampExportStatutTlx;
class TCorrespondanceExport;
class TOptionsFormatImportExport;

class TExportProfesseur : public TExportTlx {
    TLX_CLASS(TExportProfesseur, TExportTlx)
public:
    // The user's rights the export asks: the administrative fields, the login, the password.
    static constexpr uint8_t DroitChampsAdministratifs = 40;
    static constexpr uint8_t DroitLogin = 78;
    static constexpr uint8_t DroitMotDePasse = 79;
    // Whether the running user holds that right (none without a rights service).
    static bool UtilisateurADroit(uint8_t ADroit);

    // The length of the national insurance number: its import field's maximum, its column's width.
    static constexpr int32_t LongueurNumeroInsee = 15;

    // The columns offered for mapping (the teacher import's too), the coordinates after "Coord";
    // the categories that tell the discipline's and the administrative columns apart.
    static std::vector<TypeViewImportExportChamp> Colonnes();
    static std::vector<TypeViewImportExportChampCategorie> Categories();

    void DeclarerChamps() override;
    void InitialiserExport(TCibleExport* ACible) override;
    bool ProchainTupleExport(TCibleExport* ACible, TCorrespondanceExport* ACorresp) override;
    std::vector<String> ChampsANePasSelectionnerAutomatiquement() override { return {u"LOGIN", u"MDP"}; }
    std::vector<String> GetNomRefChampsParNomColonneAffichage(const String& ANomColonne) override;

    // The export written as delimited UTF-8 text to a new file readable by its owner only (an
    // existing file's content replaced, a link in its place refused); the lines written. Raises
    // EFCreateError when the file cannot be written.
    int32_t ExporterVersFichier(const String& ANomFichier, TCorrespondanceExport* ACorresp,
                                TOptionsFormatImportExport* AOptions, char16_t ASeparateur, bool AAvecEntete);

    int32_t FCptSsLigne = 1;

private:
    // The record number, and with lists one per line, its line on three digits.
    String NumeroDeLigne(TOptionsFormatImportExport* AFormat) const;
    void RemplirChamps(uint32_t ANumero, TCibleExport* ACible);

    std::vector<uint32_t> FProfesseurs;
    bool FAvecAdministratif = false;
    bool FAvecLogin = false;
    bool FAvecMotDePasse = false;
    TChampExportString* FNumero = nullptr;
    TChampExportFamillesTlx* FFamilles = nullptr;
    TChampExportCoordonnees* FCoordonnees = nullptr;
};
