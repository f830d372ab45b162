#pragma once
// The school base's file object: the base file of TFichierNetBase whose PARAM section holds
// the parameter blocks of the datum "PARAMBASE", always in this order (a block the base does
// not have is left out):
//
//   PROP GRL ANNEE LIBL PCF MON PTA PID CTCT IMP SIT CALC PGEP PRV RESS STAT ABS NOT BRE EXP
//
// Reading refuses first a base written by a later version of the program. A failure of a block
// other than the abandon of the read or a failure of the file becomes EExceptionLectureFichier
// "Erreur lors de la lecture des paramètres de la base: <message>".

#include "storage/FichierNetBase.h"

#include <span>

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
};

// This product's file object; bases before 20 would be read by the older parameter reader,
// which this program does not have.
class TNetFichierParametresTlx : public TNetFichierParametresBrivel {
    TLX_CLASS(TNetFichierParametresTlx, TNetFichierParametresBrivel)
public:
    using TNetFichierParametresBrivel::TNetFichierParametresBrivel;
};

namespace fichier_parametres_messages {
inline constexpr const char16_t* SErreurLectureParametres = u"Erreur lors de la lecture des paramètres de la base";
} // namespace fichier_parametres_messages
