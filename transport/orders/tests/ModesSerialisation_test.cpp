#include "foundation/serialisation/Parametres.h"
#include "transport/orders/ModesSerialisation.h"
#include "transport/orders/tests/OctetsOrdres.h"

namespace {

// Writes one byte telling which of its interfaces a mode called.
class TObjetAModes : public TObjetInterfacable,
                     public virtual IFSComplet,
                     public virtual IFSModeRequete,
                     public virtual IFSModeReponse,
                     public virtual IFSTraceInfoInvocation,
                     public virtual IFSJustePourTailleMemoire {
    TLX_CLASS(TObjetAModes, TObjetInterfacable)
    TLX_INTERFACES(IFSComplet, IFSModeRequete, IFSModeReponse, IFSTraceInfoInvocation, IFSJustePourTailleMemoire)
public:
    TObjetAModes() : TObjetInterfacable(false) {}
    void Serialiser(IFormatter* F, TypeClasseFormatSerialisation) override { F->WriteByte(1); }
    void Deserialiser(IFormatter*, TypeClasseFormatSerialisation) override { Lu = 1; }
    void SerialiserRequete(IFormatter* F, TypeClasseFormatSerialisation) override { F->WriteByte(2); }
    void DeserialiserRequete(IFormatter*, TypeClasseFormatSerialisation) override { Lu = 2; }
    void SerialiserReponse(IFormatter* F, TypeClasseFormatSerialisation) override { F->WriteByte(3); }
    void DeserialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override { Lu = 3; }
    void TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation) override { F->WriteByte(4); }
    void SerialiserTailleMemoire(IFormatter* F, TypeClasseFormatSerialisation) override { F->WriteByte(5); }
    void DeserialiserTailleMemoire(IFormatter*, TypeClasseFormatSerialisation) override { Lu = 5; }
    int Lu = 0;
};
TLX_CLASS_IMPL(TObjetAModes)

TEST(ModesSerialisation, EachModeCallsItsInterface) {
    const struct {
        TypeClasseFormatSerialisation Mode;
        uint8_t Ecrit;
        int Lu;
    } cas[] = {
        {&TFSModeRequete::ClassInfo, 2, 2},
        {&TFSModeReponse::ClassInfo, 3, 3},
        {&TFSTraceInfoInvocation::ClassInfo, 4, 0},
        {&TFSJustePourTailleMemoire::ClassInfo, 5, 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Mode->Name));
        TObjetAModes objet;
        TMemoryStream flux;
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        c.Mode->Serialiser(&objet, &formateur);
        EXPECT_EQ(Contenu(flux), TBytes{c.Ecrit});
        flux.SetPosition(0);
        c.Mode->Deserialiser(&objet, &formateur);
        EXPECT_EQ(objet.Lu, c.Lu);
        EXPECT_EQ(flux.Position(), 0);
    }
}

// An object with none of the modes' interfaces is written and read in its complete form.
TEST(ModesSerialisation, WithoutItsInterfaceAModeIsTheCompleteForm) {
    ComPtr<ICustomParametre> parametre(new TParametreInteger(u"N", 5));
    const TBytes complet = EcrireObjet(parametre->GetParametre(), &TFSComplet::ClassInfo);
    for (TypeClasseFormatSerialisation mode :
         {&TFSModeRequete::ClassInfo, &TFSModeReponse::ClassInfo, &TFSTraceInfoInvocation::ClassInfo,
          &TFSJustePourTailleMemoire::ClassInfo}) {
        SCOPED_TRACE(ToUtf8(mode->Name));
        EXPECT_EQ(EcrireObjet(parametre->GetParametre(), mode), complet);
    }
    ComPtr<ICustomParametre> lu(new TParametreInteger(u"", 0));
    TMemoryStream flux;
    Remplir(flux, TBytes(complet.begin() + 21, complet.end())); // after "TPARAMETREINTEGER"
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    TFSModeRequete::ClassInfo.Deserialiser(lu.get(), &formateur);
    EXPECT_EQ(static_cast<TParametreInteger*>(lu->GetParametre())->GetValeur(), 5);
    EXPECT_EQ(lu->GetNom(), u"N");
}

} // namespace
