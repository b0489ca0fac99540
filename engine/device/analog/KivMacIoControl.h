#pragma once

#include <memory>

// A connection to a driver service: numbered scalar reads and writes.
class KivIoConnection {
public:
    virtual ~KivIoConnection();
    virtual bool getValue(unsigned int selector, unsigned long long& value) = 0;
    virtual bool setValue(unsigned int selector, unsigned long long value) = 0;
};

// The client of one driver service; a subclass names the service it opens.
class KivMacIoControl {
public:
    virtual ~KivMacIoControl();

    virtual bool init() = 0;
    // Releases the connection; a second call does nothing.
    virtual void uninit();

    bool getIoValue(unsigned int selector, unsigned long long& value);
    bool setIoValue(unsigned int selector, unsigned long long value);

protected:
    // Opens the service of that class; false when it is not there.
    bool openService(const char* className);

private:
    std::unique_ptr<KivIoConnection> mConnection;
};
