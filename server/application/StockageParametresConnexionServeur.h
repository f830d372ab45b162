#pragma once
// The listening settings of the network server (TCP port, UDP port, UDP on or off, dead TCP
// clients disconnected) and the limits of its connections (TypeLimitesConnexions), kept in the
// application settings file, section "ParametresConnexionServeur" (version 1), rewritten whole
// at every save:
//
//     <ParametresConnexionServeur VERSION="1">
//       <DeconnexionClientsTcpMorts>false</DeconnexionClientsTcpMorts>
//       <ActivationUDP>true</ActivationUDP>
//       <PortUDP>55200</PortUDP>
//       <PortTCP>49500</PortTCP>
//       <DelaiTrameNonAuthentifiee>30</DelaiTrameNonAuthentifiee>        seconds
//       <DelaiPremiereTrame>10</DelaiPremiereTrame>                      seconds
//       <DelaiLogin>120</DelaiLogin>                                      seconds
//       <NbMaxConnexionsNonAuthentifiees>4096</NbMaxConnexionsNonAuthentifiees>
//       <DelaiAvantRemplacement>2</DelaiAvantRemplacement>               seconds
//       <PartConnexionsNonAuthentifieesParAdresse>25</PartConnexionsNonAuthentifieesParAdresse> percent
//       <TailleMaxEmissionAvantLogin>65536</TailleMaxEmissionAvantLogin>  bytes
//       <TailleMaxEmissionApresLogin>8388608</TailleMaxEmissionApresLogin>
//       <DelaiEmissionBloquee>60</DelaiEmissionBloquee>                   seconds
//       <TailleMaxReceptionConnexion>209715200</TailleMaxReceptionConnexion>
//       <BudgetReceptionServeur>1073741824</BudgetReceptionServeur>
//       <PartBudgetReceptionConnexion>25</PartBudgetReceptionConnexion>  percent
//       <DelaiTrameReservee>30</DelaiTrameReservee>                      seconds
//       <DebitMinTrameReservee>16384</DebitMinTrameReservee>             bytes per second
//       <TailleMaxTramePrioritaireApresLogin>1048576</TailleMaxTramePrioritaireApresLogin> bytes
//       <TailleMaxTexteRecu>1048576</TailleMaxTexteRecu>                 bytes
//       <NbAdressesSuiviesHorsBans>1024</NbAdressesSuiviesHorsBans>
//       <NbMaxDatagrammesUdpParSource>10</NbMaxDatagrammesUdpParSource>   per second
//       <NbMinDatagrammesUdpServeur>3000</NbMinDatagrammesUdpServeur>     per second
//     </ParametresConnexionServeur>
//
// The values live in the server; this object only moves them between it and the file. On
// loading, the flags compare case-sensitively: dead clients are disconnected only for exactly
// "true", UDP is off only for exactly "false"; an empty port keeps the server's, and so does one
// no server could listen on (0, past 65535, neither a number nor a service the system knows),
// journalled (blanks around a port do not count); a limit that is absent, or not a whole number
// from 0 up, keeps the server's (0 switches it off). A file without the section is given it on
// loading, with the server's values (the defaults on the first run), so that the settings to
// change are in the file.

#include "foundation/objects/ObjetInterfacable.h"
#include "host/ModeCommit.h"

struct IServeur;

struct IStockageParametresConnexionServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{BEC5A417-8DAE-4EAB-A8CE-B08970416D00}");
    virtual void Charger(IServeur* AParametres) = 0;
    virtual void Enregistrer(IServeur* AParametres) = 0;
};

class TStockageParametresConnexionServeur : public TObjetInterfacable,
                                            public virtual IStockageParametresConnexionServeur {
    TLX_CLASS(TStockageParametresConnexionServeur, TObjetInterfacable)
    TLX_INTERFACES(IStockageParametresConnexionServeur)
public:
    static constexpr const char16_t* cSection = u"ParametresConnexionServeur";

    // Reference-counted. APersistance may be null: nothing is read or saved.
    explicit TStockageParametresConnexionServeur(IPersistanceParametresApplicatif* APersistance);

    void Charger(IServeur* AParametres) override;
    void Enregistrer(IServeur* AParametres) override;

private:
    ComPtr<IPersistanceParametresApplicatif> FPersistance;
};

// The storage registered in the service locator; nil when there is none.
ComPtr<IStockageParametresConnexionServeur> GetStockageParametresConnexionServeur();
