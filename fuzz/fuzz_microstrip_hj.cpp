// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
A  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
y  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
b  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
w  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
'  // A line outside the domain, or options the model does not take, fail. const bool taken =
    outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
E  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
w  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
T  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
b  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
F  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
y  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
'  // A line outside the domain, or options the model does not take, fail. const bool taken =
    outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
y  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
w  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
T  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
w  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
w  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
b  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
k  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
w  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
1  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
b  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
#// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
<  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
#// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
<  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
#// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
<  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
b  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
#// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
<  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
#// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
<  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
#// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
_  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
#// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
#// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
_  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
j  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
#// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
_  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
j  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
_  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
y  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
#// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
_  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
y  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
{  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  u  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  s  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  g  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  a  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  m  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  s  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  p  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  a  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  u  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  x  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ;  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  v  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  d  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  h  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  k  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  (  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      b  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      l  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      h  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      l  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      d  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      s  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() &&
                         !optionsError(line.options);)  // A line outside the domain, or options the
                                                        // model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  {  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    f  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    (  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        !  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        h  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        l  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() &&
                           !optionsError(line.options);)  // A line outside the domain, or options
                                                          // the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
b  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
    const bool taken =
        outOfDomainInput(line, fMHz).empty() &&
        !optionsError(
            line.options);)  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  }  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  v  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  d  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  h  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  k  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  P  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  (  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
H  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
j  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
L  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
H  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
j  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
L  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
P  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  {  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    f  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    r  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    (  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        u  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        b  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        l  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        v  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        :  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        {  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          .  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
              outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          Z  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          o  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          ,  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          .  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
              outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          e  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          e  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          f  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          f  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          ,  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          .  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
              outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          Z  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          o  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          S  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          t  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          a  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          t  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          i  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          c  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          ,  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          .  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
              outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          e  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          e  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          f  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          f  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          S  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          t  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          a  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          t  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          i  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          c  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          ,  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          .  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
              outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          s  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          k  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          i  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          n  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          D  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          e  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          t  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          h  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          ,  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          .  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
              outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          a  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          l  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          h  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          a  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          C  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          ,  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          .  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
              outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          a  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          l  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          h  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          a  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          D  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          ,  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          p  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          .  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
              outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          q  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        }  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() &&
                           !optionsError(line.options);)  // A line outside the domain, or options
                                                          // the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    h  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    k  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    (  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        :  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        :  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        f  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        n  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        (  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            v  // A line outside the domain, or options the model does not take, fail.
            const bool taken =
                outOfDomainInput(line, fMHz).empty() &&
                !optionsError(line.options);)  // A line outside the domain, or options the model
                                               // does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() &&
                           !optionsError(line.options);)  // A line outside the domain, or options
                                                          // the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ;  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    h  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    k  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    (  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
Z  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
Z  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
S  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
k  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
D  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
C  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
D  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
q  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ;  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    h  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    k  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    (  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        p  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            .  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        v  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        a  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        l  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        (  // A line outside the domain, or options the model does not take, fail.
            const bool taken =
                outOfDomainInput(line, fMHz).empty() &&
                !optionsError(line.options);)  // A line outside the domain, or options the model
                                               // does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        =  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        =  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        r  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        a  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        n  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        g  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        W  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        a  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        r  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        n  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        n  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        g  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        (  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            l  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            i  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            n  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            e  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            ,  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            p  // A line outside the domain, or options the model does not take, fail.
            const bool taken =
                outOfDomainInput(line, fMHz).empty() &&
                !optionsError(line.options);)  // A line outside the domain, or options the model
                                               // does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
            .  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        m  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        p  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        y  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        (  // A line outside the domain, or options the model does not take, fail.
            const bool taken =
                outOfDomainInput(line, fMHz).empty() &&
                !optionsError(line.options);)  // A line outside the domain, or options the model
                                               // does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);)  // A line outside the domain, or options the
                                                       // model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ;  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  }  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  v  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  d  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  h  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  k  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  W  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  d  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  h  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  (  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
H  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
j  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
L  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
b  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
M  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
H  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
z  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  {  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    H  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    j  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    W  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    h  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    S  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    y  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    n  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    h  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    r  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ;  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    r  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    y  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    {  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      r  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      =  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      s  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      y  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      n  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      t  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      h  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      e  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      s  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      i  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      z  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      e  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      H  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      j  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      W  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      i  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      d  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      t  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      h  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      (  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          l  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          i  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          n  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          e  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          ,  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          f  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          M  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          H  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          z  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          ,  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          t  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          a  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          r  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          g  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          e  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          t  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() &&
                             !optionsError(line.options);)  // A line outside the domain, or options
                                                            // the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      ;  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    }  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    a  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    h  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    (  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
F  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    {  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      r  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      e  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      t  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      u  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      r  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      n  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      ;  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    }  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    f  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    (  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        r  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            .  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        u  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        m  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        =  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        =  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        H  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        j  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        W  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        h  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        O  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        u  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        m  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        :  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        :  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        O  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        u  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        O  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        f  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        R  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        a  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        h  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);)  // A line outside the domain, or options the
                                                       // model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    {  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      c  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      h  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      e  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      c  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      k  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      (  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
!  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
w  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
Z  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
<  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
Z  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      ;  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      r  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      e  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      t  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      u  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      r  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      n  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      ;  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    }  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    n  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
x  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
T  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
x  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        .  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    w  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    ,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
        .  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
    const bool taken =
        outOfDomainInput(line, fMHz)
        .empty() &&
        !optionsError(
            line.options);)  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
k  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
>  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
4  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
T  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
S  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
x  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
D  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
R  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
x  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
D  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
w  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
H  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
j  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
L  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
w  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
w  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
k  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    H  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    j  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    L  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    (  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        p  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        r  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        n  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        ,  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        f  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        M  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        H  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        z  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() &&
                           !optionsError(line.options);)  // A line outside the domain, or options
                                                          // the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        .  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    Z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    =  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    =  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
        .  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
        .  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    Z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    o  // A line outside the domain, or options the model does not take, fail.
    const bool taken =
        outOfDomainInput(line, fMHz)
        .empty() &&
        !optionsError(
            line.options);)  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
k  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    :  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    :  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    b  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    (  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        r  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            .  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        p  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        n  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
            .  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        Z  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        -  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        u  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        b  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        l  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);
        {  // A line outside the domain, or options the model does not take, fail.
          const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          t  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          a  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          r  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          g  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          e  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
          t  // A line outside the domain, or options the model does not take, fail.
              const bool taken =
                  outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        }  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
            .empty() && !optionsError(line.options);)  // A line outside the domain, or options the
                                                       // model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    <  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    =  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    0  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        .  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    0  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz)
        .empty() && !optionsError(line.options);
    1  // A line outside the domain, or options the model does not take, fail.
    const bool taken =
        outOfDomainInput(line, fMHz)
        .empty() &&
        !optionsError(
            line.options);)  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  }  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
}  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
/  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
x  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
C  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
L  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
L  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
V  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
M  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
F  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
T  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
O  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
I  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
8  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
_  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
*  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
z  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
_  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
z  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
{  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  f  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  l  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  a  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  v  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  [  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      9  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ]  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  =  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  {  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  }  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ;  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  s  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  d  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
8  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
_  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
:  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
y  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    <  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ?  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    :  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    v  // A line outside the domain, or options the model does not take, fail.
    const bool taken =
        outOfDomainInput(line, fMHz).empty() &&
        !optionsError(
            line.options);)  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    >  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    v  // A line outside the domain, or options the model does not take, fail.
    const bool taken =
        outOfDomainInput(line, fMHz).empty() &&
        !optionsError(
            line.options);)  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
[  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
]  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
H  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
j  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
L  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
{  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  v  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  [  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      0  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ]  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ,  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  v  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  [  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      1  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ]  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ,  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  v  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  [  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      2  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ]  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ,  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  v  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  [  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      3  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ]  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ,  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  {  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    v  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    [  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        6  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ]  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ,  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    v  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    [  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        7  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ]  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ,  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    v  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    [  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        8  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ]  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ,  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    a  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    _  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    c  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    a  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    t  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    <  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    D  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    p  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    r  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    n  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    >  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    (  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        d  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        p  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        e  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        r  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        s  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        i  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        o  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        n  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        %  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        3  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() &&
                           !optionsError(line.options);)  // A line outside the domain, or options
                                                          // the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  }  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
}  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
b  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
M  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
H  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
[  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    4  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
]  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
b  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
D  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
O  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
D  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
I  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    M  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    H  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    z  // A line outside the domain, or options the model does not take, fail.
    const bool taken =
        outOfDomainInput(line, fMHz).empty() &&
        !optionsError(
            line.options);)  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
y  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
    const bool taken =
        outOfDomainInput(line, fMHz).empty() &&
        !optionsError(
            line.options);)  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
k  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
D  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
|  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
|  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
!  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
E  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
=  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
O  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
D  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
I  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
M  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
H  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
z  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
O  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
D  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
I  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
M  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
H  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
z  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
O  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
D  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
m  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
I  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
p  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
M  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
H  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
z  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
.  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
f  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
g  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
"  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
,  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
y  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
{  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  s  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  H  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  j  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  L  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  P  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  p  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  =  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  v  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  a  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  l  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  u  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  a  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  H  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  j  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  L  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  (  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      l  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      ,  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      f  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      M  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      H  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      z  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() &&
                         !optionsError(line.options);)  // A line outside the domain, or options the
                                                        // model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ;  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  h  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  k  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  (  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      D  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      m  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      a  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() &&
                         !optionsError(line.options);)  // A line outside the domain, or options the
                                                        // model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ;  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  h  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  c  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  k  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  P  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  (  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      l  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      ,  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      p  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      o  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      i  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
      t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() &&
                         !optionsError(line.options);)  // A line outside the domain, or options the
                                                        // model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ;  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
}  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
o  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
s  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
   // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
F  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
a  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
l  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
&  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
)  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
{  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  r  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  e  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  t  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  u  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  r  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  n  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  0  // A line outside the domain, or options the model does not take, fail.
      const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  ;  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  // A line outside the domain, or options the model does not take, fail.
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
}  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
c  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
k  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
W  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
d  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
h  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
(  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    l  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    i  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    f  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    M  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    H  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    z  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    ,  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
    v  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
        [  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
            5  // A line outside the domain, or options the model does not take, fail.
            const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
]  // A line outside the domain, or options the model does not take, fail.
        const bool taken = outOfDomainInput(line, fMHz).empty() &&
                           !optionsError(line.options);)  // A line outside the domain, or options
                                                          // the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
e  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
t  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
u  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
r  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
n  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
0  // A line outside the domain, or options the model does not take, fail.
    const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
;  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
}  // A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);

// A line outside the domain, or options the model does not take, fail.
const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
