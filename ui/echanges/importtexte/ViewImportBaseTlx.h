#pragma once
// The catalogue of what a user may import from a text source: for each kind its reference name,
// its label, its import, its columns and its import options, offered by the user's functional
// rights and the kind of source (the pupils also to a base not yet managed per pupil, which their
// import switches); and the preview view carrying the timetable options.

#include "exchange/framework/SimulationImport.h"
#include "exchange/timetable/OptionsFormatImportTlx.h"

#include <functional>
#include <map>

class TBaseXiBrv;

class TViewImportBaseTlx : public TViewImportBase {
    TLX_CLASS(TViewImportBaseTlx, TViewImportBase)
public:
    // The functional rights whose holders may import rooms, courses and pupils.
    static constexpr uint8_t DroitImportEleves = 0x41;
    static constexpr uint8_t DroitImportCours = 0x42;
    static constexpr uint8_t DroitImportSalles = 0x43;
    // Information log: "ImportAscii", the kind's label as its complement.
    static constexpr uint8_t OperationImport = 70;

    // ABase: the open base (its configuration, its information log). ADroit: whether the running
    // user holds a functional right (the user base's rights when not given).
    TViewImportBaseTlx(TypeSourceImport ATypeSource, TBaseXiBrv* ABase,
                       std::function<bool(uint8_t)> ADroit = {});

    void DeclarerTables() override;
    // The kind of the administration window's current default list: 1 subjects, 2 teachers,
    // 3 classes, 4 pupils, 6 rooms, 7 courses, 8 study codes, otherwise subjects.
    int32_t ChoisirTableSelonContexte(int32_t AListeParDefaut) const;
    // The options of the current kind; none when no kind is current.
    TSetOptionsImport GetOptionsActivesTableCourante() const;
    // The import in the base's information log, failed when AOk is false.
    void AjouterInformationBase(bool AOk);
    // The reference names offered, in order.
    std::vector<String> NomsRef() const;

private:
    bool Droit(uint8_t ADroit) const;

    TypeSourceImport FTypeSource;
    TBaseXiBrv* FBase;
    std::function<bool(uint8_t)> FDroit;
    std::map<String, TSetOptionsImport> FViewOptions;
};

// The preview view whose format options are the timetable import's.
class TViewImportSimulationTlx : public TViewImportSimulation {
    TLX_CLASS(TViewImportSimulationTlx, TViewImportSimulation)
public:
    explicit TViewImportSimulationTlx(TypeSourceImport ATypeSource);
    TOptionsFormatImportTlx* GetOptionsFormatTlx() const;
    void LireOptions(TProprietes* AProprietes) override;
    void EcrireOptions(TProprietes* AProprietes) override;
};
