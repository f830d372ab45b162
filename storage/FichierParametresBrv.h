#pragma once
// The school base's file object: the base file of TFichierNetBase whose PARAM section holds
// the parameter blocks of the datum "PARAMBASE", always in this order (a block the base does
// not have is left out):
//
//   PROP GRL ANNEE LIBL PCF MON PTA PID CTCT IMP SIT CALC PGEP PRV RESS STAT ABS NOT BRE EXP
//
// Reading refuses first a base written by a later version of the program, reads the blocks, then
// tells the subscribers of TNotifFinLireParametres (the file's event manager) with the base of
// tables. A failure of a block other than the abandon of the read or a failure of the file
// becomes EExceptionLectureFichier "Erreur lors de la lecture des paramètres de la base:
// <message>".

#include "storage/FichierNetBase.h"
#include "storage/NetParametresBase.h"

#include <span>

class TBaseXi;

// The parameters of a base have been read.
struct TNotifFinLireParametres {
    using Signature = void(TBaseXi* ABaseXiBrv);
};

class TNetFichierParametresBrivel : public TFichierNetBase {
    TLX_CLASS(TNetFichierParametresBrivel, TFichierNetBase)
public:
    static constexpr const char16_t* SExtension = u".tlx";

    // The tags of the PARAM section, in their order.
    static std::span<const char16_t* const> OrdreParametres();

    TNetFichierParametresBrivel(TNetBase* ANetBase, TClasseFormatter AClassePhysique = nullptr)
        : TFichierNetBase(ANetBase, AClassePhysique, SExtension) {}

    void LireParametres(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;
    void EcrireParametres(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;

protected:
    // The blocks, in the fixed order.
    virtual void LireBlocs(IFormatter* AFormateur, TDictionnaireNetParametresBase& ADictionnaire);
};

// This product's file object: the bases it wrote before 20 are read by the older parameter
// reader (FichierParametresAnciens.h), which raises EExceptionLectureFichier "Erreur de
// lecture des paramètres" when it cannot read them.
class TNetFichierParametresTlx : public TNetFichierParametresBrivel {
    TLX_CLASS(TNetFichierParametresTlx, TNetFichierParametresBrivel)
public:
    using TNetFichierParametresBrivel::TNetFichierParametresBrivel;

protected:
    void LireBlocs(IFormatter* AFormateur, TDictionnaireNetParametresBase& ADictionnaire) override;
};

namespace fichier_parametres_messages {
inline constexpr const char16_t* SErreurLectureParametres = u"Erreur lors de la lecture des paramètres de la base";
inline constexpr const char16_t* SErreurLectureParametresAnciens = u"Erreur de lecture des paramètres";
} // namespace fichier_parametres_messages
