#pragma once
// The parent of every timetable import: bound to the open base (its file and its school base,
// taken when the fields are declared), it declares to the detailed report the entities an
// import may create on the side, colours the sort of class parts in the report, and stores the
// report with the base at the end of the run.

#include "exchange/timetable/ImportAvecRapportDetaille.h"

class TBaseXiBrv;
class TNetBase;

namespace import_tlx_messages {
inline constexpr const char16_t* RS_ErreurEnregistrementRapport =
    u"Erreur enregistrement du rapport sur le disque";
} // namespace import_tlx_messages

class TImportTlx : public TImportAvecRapportDetaille {
    TLX_CLASS(TImportTlx, TImportAvecRapportDetaille)
public:
    // The open base; each descendant calls it first, then declares its fields.
    void DeclarerChamps() override;
    // Outside a preview, with a report: the entities created on the side, in the order and under
    // the names the imports record them.
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    // Into the base's import reports under the table's label (the timetable product's users); a
    // report that cannot be stored is journaled, the import stays done.
    void EnregistrerRapportImport() override;
    // Each partition's sorts coloured: the reference colour of the parts, or the other one.
    void FinaliserRapportImportClasse();

    // Whether the e-mail permission is on after an e-mail changes: with either address empty,
    // exactly when the new one is given; else unchanged.
    static bool ChangerAutorisationSelonEmail(const String& AEmailStocke, const String& ANouvelEmail,
                                              bool AAutorisation);

    // How far back a date of the past may go: a birth, a date of a career (an inspection, the
    // entry into a step).
    static constexpr int32_t AnneesNaissance = 120;
    static constexpr int32_t AnneesCarriere = 70;

    TNetBase* NetBase() const { return FNetBase; }
    TBaseXiBrv* XiBase() const { return FXiBase; }

protected:
    // A part of the class AClasse (named ANomClasse), its partition found or created first, each
    // creation recorded under the column AChamp: "Partition", then "Classe et partie" with the
    // class and the part, sorted under its partition. 0 when either cannot be had; APartition is
    // then 0 when the partition could not.
    uint32_t ChercherOuCreerPartieRapportee(uint32_t AClasse, const String& ANomClasse, const String& ANomPartition,
                                            const String& ANomPartie, const String& AChamp, uint32_t& APartition);

    TNetBase* FNetBase = nullptr;
    TBaseXiBrv* FXiBase = nullptr;
};
