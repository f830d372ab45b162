#include "transport/orders/OrdreReseau.h"

#include "data/persistence/NetBase.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/TexteTropLong.h"
#include "transport/orders/ComportementsCS.h"

#include <typeinfo>

TLX_CLASS_IMPL(TOrdreReseau)
TLX_CLASS_IMPL(TCommandeReseau)
TLX_CLASS_IMPL(TRequeteReseau)
TLX_CLASS_IMPL(TInstanciateurOrdreReseau)

namespace {

// Restores the reply-expected flag when the sending ends, also on an exception.
class TRestaurationAvecReponse {
public:
    explicit TRestaurationAvecReponse(TOrdreReseau* AOrdre) : FOrdre(AOrdre), FValeur(AOrdre->AvecReponse()) {}
    ~TRestaurationAvecReponse() { FOrdre->SetAvecReponse(FValeur); }
    TRestaurationAvecReponse(const TRestaurationAvecReponse&) = delete;
    TRestaurationAvecReponse& operator=(const TRestaurationAvecReponse&) = delete;

private:
    TOrdreReseau* FOrdre;
    bool FValeur;
};

} // namespace

// TOrdreReseau ------------------------------------------------------------------------------------

TOrdreReseau::TOrdreReseau(bool AvecComptageReferences) : TSerializable(AvecComptageReferences) {}

bool TOrdreReseau::ParametreDansRequete(int32_t ANumero, TypeClasseFormatSerialisation&) {
    return ANumero != 0;
}

bool TOrdreReseau::ParametreDansReponse(int32_t ANumero, TypeClasseFormatSerialisation&) {
    return ANumero == 0;
}

void TOrdreReseau::ChaqueParametre(bool ARequete, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                   bool AEcriture) {
    const int32_t nombre = NombreParametres();
    for (int32_t i = 0; i < nombre; ++i) {
        TypeClasseFormatSerialisation format = AFormat;
        if (!(ARequete ? ParametreDansRequete(i, format) : ParametreDansReponse(i, format))) continue;
        if (AEcriture) {
            format->Serialiser(Parametre(i), AFormateur);
            continue;
        }
        try {
            format->Deserialiser(Parametre(i), AFormateur);
        } catch (const ETexteTropLong& e) {
            throw e.Dans(Parametre(i)->GetNom());
        }
    }
}

void TOrdreReseau::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteBool(FAvecReponse);
    ChaqueParametre(true, AFormateur, AFormat, true);
}

void TOrdreReseau::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->ReadBool(FAvecReponse);
    ChaqueParametre(true, AFormateur, AFormat, false);
}

void TOrdreReseau::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    ChaqueParametre(false, AFormateur, AFormat, true);
}

void TOrdreReseau::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    ChaqueParametre(false, AFormateur, AFormat, false);
}

void TOrdreReseau::Envoyer(TClasseComportementCS AComportement, int32_t AArgument, ComPtr<IResultat>& AResultat) {
    TClasseComportementCS comportement = AComportement;
    if (!comportement && FInterlocuteur) comportement = FInterlocuteur->GetComportementParDefaut();
    if (!comportement) {
        AResultat = nullptr;
        return;
    }
    TRestaurationAvecReponse restauration(this);
    FAvecReponse = FRequete || comportement->InheritsFrom(&TComportementSynchrone::ClassInfo);
    if (comportement->InheritsFrom(&TComportementLocal::ClassInfo))
        ExecuterLocalement(AResultat);
    else
        comportement->Executer(this, FInterlocuteur.get(), AArgument, AResultat);
}

void TOrdreReseau::TraiterAnnexe(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TOrdreReseau::ExecuterLocalement(ComPtr<IResultat>& AResultat) {
    AvantTraiter();
    Traiter(AResultat);
    SetResultatTraiter(AResultat);
    ApresTraiter();
}

void TOrdreReseau::DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo) {
    AMetaInfo->AjouterInterface(IInstanciateur::IID, new TInstanciateurOrdreReseau(Self));
    AMetaInfo->AjouterInterface(IInstanciateurObjetSerialisable::IID, new TInstanciateurObjetSerialisable(Self));
}

// TCommandeReseau ---------------------------------------------------------------------------------

TCommandeReseau::TCommandeReseau(bool AvecComptageReferences) : TOrdreReseau(AvecComptageReferences) {
    FRequete = false;
}

TCommandeReseau::TCommandeReseau(IInterlocuteur* AInterlocuteur) : TCommandeReseau(false) {
    FInterlocuteur = AInterlocuteur;
}

// TRequeteReseau ----------------------------------------------------------------------------------

void TRequeteReseau::Envoyer(TClasseComportementCS AComportement, int32_t AArgument, ComPtr<IResultat>& AResultat) {
    if (!AComportement) {
        TNetBase* base = nullptr;
        GetBaseCible(base);
        if (base && base->EstLocale()) AComportement = &TComportementLocal::ClassInfo;
    }
    TOrdreReseau::Envoyer(AComportement, AArgument, AResultat);
}

void TRequeteReseau::GetBaseCible(TNetBase*& ABase) {
    ABase = nullptr;
}

// Bytes of orders -------------------------------------------------------------------------------

void EcrireOctetsOrdre(IFormatter* AFormateur, const TBytes& AOctets) {
    if (AOctets.size() > size_t(INT32_MAX)) throw EWriteError(rtl_messages::SWriteError);
    AFormateur->WriteInteger(int32_t(AOctets.size()));
    if (!AOctets.empty()) AFormateur->WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
}

void LireOctetsOrdre(IFormatter* AFormateur, TBytes& AOctets) {
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    TStream* flux = AFormateur->GetStream();
    if (nombre < 0 || nombre > flux->Size() - flux->Position()) throw EReadError(rtl_messages::SReadError);
    // The plain binary formatter over memory reads the stream as it is: the bytes are taken
    // where they lie, without filling the array with zeros first (a transfer's piece is 1 MiB).
    if (typeid(*AFormateur) == typeid(TBinaryFormatter) &&
        (typeid(*flux) == typeid(TPointerStream) || typeid(*flux) == typeid(TMemoryStream))) {
        if (const uint8_t* p = static_cast<TCustomMemoryStream*>(flux)->LireEnPlace(size_t(nombre))) {
            AOctets.assign(p, p + nombre);
            return;
        }
    }
    AOctets.assign(size_t(nombre), 0);
    if (nombre > 0) AFormateur->ReadBuffer(AOctets.data(), nombre);
}
