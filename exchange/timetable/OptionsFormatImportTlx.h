#pragma once
// The options of every timetable import: the common options and course durations given as a
// number of sequences, persisted in a property store (keys below, LireOptions taking the
// default of a missing key).
//
//   "FORMATCIBLE" int (0-2, else vqFormatString)   "DUREEENDECIMAL" bool
//   "MODEDEPLOIEMENTLISTE" int (0-3, else tfelValeurUnique)   "SEPARATEURLISTE" int (character
//   code, 44)   "FERMERAPRESACTION" bool   "DUREEENSEQUENCE" bool, written in that order.

#include "exchange/framework/ChampsImportExport.h"
#include "foundation/rtl/Set.h"

// The groups of options a kind of imported data offers in the import form.
enum TypeOptionsImport : uint8_t { toiAvecListe, toiDureeEnDecimal, toiPlanning, toiDureeEnSequence };
TLX_ENUM(TypeOptionsImport, toiAvecListe, toiDureeEnDecimal, toiPlanning, toiDureeEnSequence)
using TSetOptionsImport = TSet<TypeOptionsImport>;

class TOptionsFormatImportTlx : public TOptionsFormatImportExport {
    TLX_CLASS(TOptionsFormatImportTlx, TOptionsFormatImportExport)
public:
    TOptionsFormatImportTlx();
    void LireOptions(TProprietes* AProps) override;
    void EcrireOptions(TProprietes* AProps) override;

    bool FDureeEnSequence = false;
};

// The common options read and written under the keys both timetable option kinds share.
namespace options_tlx {
TypeFormatImportExport LireFormat(TProprietes* AProps);
TypeFormatExportListe LireOptionListe(TProprietes* AProps);
char16_t LireSeparateur(TProprietes* AProps);
void EcrireCommunes(TProprietes* AProps, const TOptionsFormatImportExport& AOptions);
} // namespace options_tlx
